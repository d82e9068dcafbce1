-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/notes/entrada/nota_entrada_custo.sql
\ir ../../../../demo/notes/entrada/mapeamento/mapeamento_xml_adiantamento.sql
\ir ../../../../demo/notes/entrada/nota_entrada_recepcao.sql
\ir ../../../../demo/notes/entrada/nota_entrada_simples.sql
