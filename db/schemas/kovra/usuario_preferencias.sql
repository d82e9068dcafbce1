CREATE SEQUENCE kovra.sq_usuario_preferencias;
CREATE TABLE kovra.usuario_preferencias (
  id_usuario_preferencias numeric(10) PRIMARY KEY,
  utiliza_impressao_edoc  numeric(1),   -- 1: the document manager prints
  impressora              varchar(255),
  id_entidade             numeric(10) UNIQUE
);
