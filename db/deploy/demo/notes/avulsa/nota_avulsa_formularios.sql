-- Demo rows of notes/avulsa, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios.sql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_ii.sql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_ii_continuos.sql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_ii_roscalia.sql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_iii.sql
