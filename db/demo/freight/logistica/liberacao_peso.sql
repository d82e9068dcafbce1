-- The company mails through the sandbox's SMTP stand-in; the supervisor may
-- release a divergent weighing and answers to the administrator, who has two
-- personal addresses (and one for billing, which is not told).
UPDATE kovra_fis.empresa SET smtp = '127.0.0.1', pop3 = 110, porta = 18025,
    mail_faturamento_saida = 'faturamento@frigorifico.example', senha_faturamento = NULL,
    possui_conexao_segura_ssl = 0, utiliza_autenticacao_servidor = 0
  WHERE codigo_empresa = 1;
UPDATE kovra_rh.funcionario SET libera_carregamento_divergente = 1 WHERE username = 'SUPERVISOR';
INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (nextval('kovra_ven.sq_entidade_email'), 12, 'PE', 'administrador@frigorifico.example'),
  (nextval('kovra_ven.sq_entidade_email'), 12, 'FA', 'faturamento.gerencia@frigorifico.example'),
  (nextval('kovra_ven.sq_entidade_email'), 12, 'PE', 'administrador.celular@frigorifico.example');
INSERT INTO kovra_rh.funcionario_subordinado (codigo_funcionario, codigo_subordinado) VALUES (3, 2);
