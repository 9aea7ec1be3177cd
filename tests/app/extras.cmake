# Tests of the About window, the sponsor window and the banners.
# The windows are those of the program started from a copy of the application data.
talv_add_program_test(tst_about)
talv_add_program_test(tst_sponsor)

# The banners follow the main window's whole start-up, which runs on a copy of
# the application data.
talv_add_app_test(tst_banners)
