\ir ../../../../../demo/notes/entrada/mapeamento/mapeamento_xml_adiantamento.sql
