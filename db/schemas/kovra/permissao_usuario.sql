-- User rights per form, read by KOVRA.PKG_KOVRA: a row of form '*' holds the user's
-- rights on every form without a row of its own; a user without rows may do everything.
CREATE TABLE kovra.permissao_usuario (
  username  varchar(30) NOT NULL,
  form      varchar(100) DEFAULT '*' NOT NULL,
  no_insert numeric(1) DEFAULT 0 NOT NULL,
  no_update numeric(1) DEFAULT 0 NOT NULL,
  no_delete numeric(1) DEFAULT 0 NOT NULL,
  no_print  numeric(1) DEFAULT 0 NOT NULL,
  CONSTRAINT permissao_usuario_pkey PRIMARY KEY (username, form)
);
