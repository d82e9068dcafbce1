-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios.sql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_ii.sql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_ii_continuos.sql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_ii_roscalia.sql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_iii.sql
\ir ../../../../demo/notes/entrada/nota_entrada_fechamento.sql
\ir ../../../../demo/notes/entrada/nota_entrada_item.sql
\ir ../../../../demo/notes/entrada/nota_entrada_itens_livros.sql
\ir ../../../../demo/notes/devolucao/notas_devolucao.sql
\ir ../../../../demo/notes/devolucao/notas_devolucao_formularios.sql
