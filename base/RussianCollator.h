#pragma once

#include <unicode/ucol.h>

// ICU's collator for Russian as the directory's order uses it: case ignored
// (the secondary strength still tells е from ё, so Ё stands beside Е), digits
// as characters, blanks and punctuation counted, texts compared in their
// canonical form; at another strength for a look at the weights alone. Null
// where ICU cannot open it; the caller closes it (ucol_close).
UCollator* openRussianCollator(UColAttributeValue strength = UCOL_SECONDARY);
