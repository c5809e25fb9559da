# Concatenates the per-form layout sources into one layout file.
file(WRITE ${OUT}.tmp "")
foreach(f ${IN})
  file(READ ${f} content)
  file(APPEND ${OUT}.tmp "${content}")
endforeach()
file(RENAME ${OUT}.tmp ${OUT})
