# Checks CONTACT_ADDRESS and writes it to app/contact_address.h in the build folder.

string(ASCII 9 10 11 12 13 32 white_space)
if("${CONTACT_ADDRESS}" STREQUAL "" OR "${CONTACT_ADDRESS}" MATCHES "[${white_space}]")
    message(FATAL_ERROR "CONTACT_ADDRESS must be an e-mail address: not empty, and without "
                        "blanks or line breaks. It is \"${CONTACT_ADDRESS}\".")
endif()

# Every byte is escaped, so that quotes and backslashes reach the message as they are.
string(HEX "${CONTACT_ADDRESS}" hex)
string(REGEX REPLACE ".." "\\\\x\\0" escaped "${hex}")
file(CONFIGURE OUTPUT contact_address.h CONTENT "#define CONTACT_ADDRESS \"@escaped@\"\n" @ONLY)
