CREATE SEQUENCE kovra.sq_preferencia_usuario;
CREATE TABLE kovra.preferencia_usuario (
  id_preferencia_usuario numeric(10) PRIMARY KEY,
  username               varchar(30) NOT NULL,
  form                   varchar(100) NOT NULL,
  preferencia            bytea,
  CONSTRAINT preferencia_usuario_username_form_key UNIQUE (username, form)
);
