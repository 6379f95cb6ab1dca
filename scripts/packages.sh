# The Debian packages that the other scripts need.

to_build="g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins fonts-dejavu-core"
to_test="xvfb icewm openbox dbus-daemon dbus-session-bus-common at-spi2-core desktop-file-utils
         python3-xlib python3-pil python3-pyatspi"
to_lint="clang-format clang-tidy"
