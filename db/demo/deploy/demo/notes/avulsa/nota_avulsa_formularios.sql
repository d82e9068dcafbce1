-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../notes/avulsa/nota_avulsa_formularios.sql
\ir ../../../../notes/avulsa/nota_avulsa_formularios_ii.sql
\ir ../../../../notes/avulsa/nota_avulsa_formularios_ii_continuos.sql
\ir ../../../../notes/avulsa/nota_avulsa_formularios_ii_roscalia.sql
\ir ../../../../notes/avulsa/nota_avulsa_formularios_iii.sql
\ir ../../../../notes/entrada/nota_entrada_fechamento.sql
\ir ../../../../notes/entrada/nota_entrada_item.sql
\ir ../../../../notes/entrada/nota_entrada_itens_livros.sql
\ir ../../../../notes/devolucao/notas_devolucao.sql
\ir ../../../../notes/devolucao/notas_devolucao_formularios.sql
