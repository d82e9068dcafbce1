-- The company mails through the sandbox's SMTP stand-in; the supervisor may
-- release a divergent weighing and answers to two managers with personal
-- addresses (and one for billing, which is not told).
UPDATE kovra_fis.empresa SET smtp = '127.0.0.1', pop3 = 110, porta = 18025,
    mail_faturamento_saida = 'faturamento@frigorifico.example', senha_faturamento = NULL,
    possui_conexao_segura_ssl = 0, utiliza_autenticacao_servidor = 0
  WHERE codigo_empresa = 1;
UPDATE kovra_rh.funcionario SET libera_carregamento_divergente = 1 WHERE username = 'SUPERVISOR';
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, uf, ativa, ignorar_consulta_sefaz) VALUES
  (13, 9004, 'MARIANA COSTA LIMA', 'GO', 1, 0),
  (14, 9005, 'ROBERTO ALVES NUNES', 'GO', 1, 0);
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, username, id_entidade, cte_permitir_faturar) VALUES
  (4, 'MARIANA COSTA LIMA', 'GERENTE_EXPEDICAO', 13, 0),
  (5, 'ROBERTO ALVES NUNES', 'GERENTE_INDUSTRIAL', 14, 0);
INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (nextval('kovra_ven.sq_entidade_email'), 13, 'PE', 'mariana.lima@frigorifico.example'),
  (nextval('kovra_ven.sq_entidade_email'), 13, 'FA', 'faturamento.gerencia@frigorifico.example'),
  (nextval('kovra_ven.sq_entidade_email'), 14, 'PE', 'roberto.nunes@frigorifico.example');
INSERT INTO kovra_rh.funcionario_subordinado (codigo_funcionario, codigo_subordinado) VALUES (4, 2), (5, 2);
