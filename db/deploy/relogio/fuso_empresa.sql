-- The company's clock: a company may name its own time zone; otherwise its state's governs.
-- Choosing the company sets the session's zone, so the server's clock reads the company's
-- day and hour whatever zone the server itself runs in.
ALTER TABLE kovra_fis.empresa ADD COLUMN fuso_horario varchar(40);
COMMENT ON COLUMN kovra_fis.empresa.fuso_horario IS
  'The company''s time zone when it is not its state''s: a zone name (America/Cuiaba) or an offset (-04:00)';
\ir ../../packages/kovra/fuso_horario.sql
\ir ../../packages/kovra/pkg_kovra.sql
GRANT EXECUTE ON FUNCTION kovra.fuso_horario_empresa(numeric) TO kovra_user;
