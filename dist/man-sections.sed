# help2man puts every option under one OPTIONS heading after the first command's usage line;
# here each command's usage line heads a section of its own instead.
/^\.SH OPTIONS$/d
s/^Usage: brantel\\-cli ([a-z]+) (.*)$/.SH "\U\1\E COMMAND"\n.B brantel\\-cli \1 \2\n.br/
