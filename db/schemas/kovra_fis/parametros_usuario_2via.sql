-- Users who may print second copies of freight letters without the "Sem Valor" marks.
CREATE TABLE kovra_fis.parametros_usuario_2via (
  usuario varchar(30) PRIMARY KEY
);
