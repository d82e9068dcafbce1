-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/notes/entrada/nota_entrada_titulos.sql
\ir ../../../../demo/notes/entrada/regras_imposto_entrada.sql
\ir ../../../../demo/notes/entrada/mapeamento/mapeamento_xml.sql
\ir ../../../../demo/notes/entrada/nota_entrada_item_abas.sql
\ir ../../../../demo/notes/entrada/nota_entrada_item_patrimonio.sql
\ir ../../../../demo/notes/entrada/mapeamento/mapeamento_xml_anteriores.sql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_iv.sql
\ir ../../../../demo/notes/entrada/nota_entrada_item_distribuicao.sql
