# The program from the keyboard and with a screen reader: the names a screen
# reader reads, the keys of every window, and the main path done with keys alone.
# They start the program as the user does, on a phone directory of their own.
talv_add_program_test(tst_accessibility)
talv_add_program_test(tst_keyboard)
