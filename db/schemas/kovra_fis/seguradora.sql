-- Insurers; those that endorse through the insurer's web service have its login.
CREATE TABLE kovra_fis.seguradora (
  id_seguradora                numeric(10) PRIMARY KEY,
  nome                         varchar(100),
  cnpj                         varchar(18),
  utiliza_web_service          numeric(1) DEFAULT 0,
  usuario_web_service          varchar(60),
  senha_web_service            text,   -- kept encrypted (db/seguranca)
  codigo_web_service           varchar(60),
  -- Insurers that take endorsements through the AT&M service: their code there, and whether
  -- refused cancellations are sent again (for how many days after the CT-e's emission).
  codigo_atm                   varchar(60),
  bo_enviar_averbacao_pendente numeric(1) DEFAULT 0,
  numero_dia_envio             numeric(5) DEFAULT 0
);
