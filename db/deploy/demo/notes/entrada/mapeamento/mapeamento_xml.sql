\ir ../../../../../demo/notes/entrada/mapeamento/mapeamento_xml.sql
