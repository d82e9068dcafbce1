-- What an installation needs before its first clerk, demo or not: the configuration row
-- (audit log on, Brazil, the real as currency index 1; the print layouts are the office's
-- choice) and the clerks' wording of the database errors the screens meet most. Written
-- so that it can run again over rows already there.
INSERT INTO kovra.config_kovra (ativa_log_auditoria, codigo_pais_empresa, moeda_nacional)
SELECT 0, 1058, 1 WHERE NOT EXISTS (SELECT 1 FROM kovra.config_kovra);

INSERT INTO kovra.traducao_erro (padrao, mensagem) VALUES
  ('ORA-00001', 'Registro já cadastrado! Verifique os dados informados.'),
  ('ORA-00054', 'O registro está sendo alterado por outro usuário. Tente novamente em instantes.'),
  ('ORA-01013', 'Operação cancelada pelo usuário.'),
  ('ORA-01031', 'Usuário sem permissão para executar esta operação.'),
  ('ORA-01400', 'Existe um campo obrigatório que não foi preenchido.'),
  ('ORA-01407', 'Existe um campo obrigatório que não foi preenchido.'),
  ('ORA-01722', 'Número inválido.'),
  ('ORA-01843', 'Data inválida.'),
  ('ORA-01858', 'Data inválida.'),
  ('ORA-02291', 'Registro relacionado não encontrado. Verifique os códigos informados.'),
  ('ORA-02292', 'Este registro possui registros dependentes e não pode ser excluído.'),
  ('ORA-03113', 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.'),
  ('ORA-03114', 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.'),
  ('ORA-12899', 'O valor informado é maior que o tamanho permitido para o campo.')
ON CONFLICT (padrao) DO NOTHING;
