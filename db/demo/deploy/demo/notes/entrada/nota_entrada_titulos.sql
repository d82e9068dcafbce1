-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../notes/entrada/nota_entrada_titulos.sql
\ir ../../../../notes/entrada/regras_imposto_entrada.sql
\ir ../../../../notes/entrada/mapeamento/mapeamento_xml.sql
\ir ../../../../notes/entrada/nota_entrada_item_abas.sql
\ir ../../../../notes/entrada/nota_entrada_item_patrimonio.sql
\ir ../../../../notes/entrada/mapeamento/mapeamento_xml_anteriores.sql
\ir ../../../../notes/avulsa/nota_avulsa_formularios_iv.sql
\ir ../../../../notes/entrada/nota_entrada_item_distribuicao.sql
