-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../notes/entrada/nota_entrada_custo.sql
\ir ../../../../notes/entrada/mapeamento/mapeamento_xml_adiantamento.sql
\ir ../../../../notes/entrada/nota_entrada_recepcao.sql
\ir ../../../../notes/entrada/nota_entrada_simples.sql
