CREATE TABLE kovra_fis.parametro_livros (
  codigo_empresa                 numeric(6) PRIMARY KEY,
  envia_grupo_cred_presumido_xml numeric(1) DEFAULT 0,
  -- The company's fiscal archive folder, where the suppliers' XML files are exported.
  caminho_base                   varchar(260)
);
