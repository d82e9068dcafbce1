-- The approval levels of the demo: the supervisor approves the service invoices' titles
-- (species NFS, which need approval), the clerk the trade bills' (DUP) only; so the clerk
-- does not reopen an incoming invoice whose service titles were approved, the supervisor does.
INSERT INTO kovra_ger.tipo_alcada (id_tipo_alcada, descricao, sequencial_especie_titulo) VALUES
  (10214, 'APROVAÇÃO DE NOTAS FISCAIS DE SERVIÇO', 13002),
  (10215, 'APROVAÇÃO DE DUPLICATAS A PAGAR', 13001);
INSERT INTO kovra_ger.alcada (id_alcada, id_tipo_alcada, descricao) VALUES
  (10214, 10214, 'DIRETORIA - SERVIÇOS'),
  (10215, 10215, 'COMPRAS - DUPLICATAS');
INSERT INTO kovra_ger.alcada_hierarquia (id_alcada_hierarquia, codigo_funcionario, tipo_aprovacao, id_alcada)
  SELECT 10214, codigo_funcionario, 'A', 10214 FROM kovra_rh.funcionario WHERE username = 'SUPERVISOR'
  UNION ALL
  SELECT 10215, codigo_funcionario, 'V', 10215 FROM kovra_rh.funcionario WHERE username = 'FATURISTA';
