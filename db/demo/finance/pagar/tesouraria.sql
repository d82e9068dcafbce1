-- The treasury of the demo: the supervisor endorses, approves and pays the trade bills (DUP) as
-- he does the service invoices, and sees every payable; the clerk endorses the trade bills only.
INSERT INTO kovra_ger.alcada_hierarquia (id_alcada_hierarquia, codigo_funcionario, tipo_aprovacao, id_alcada)
  SELECT 10216, codigo_funcionario, 'A', 10215 FROM kovra_rh.funcionario WHERE username = 'SUPERVISOR';
UPDATE kovra_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE username = 'SUPERVISOR';
