DELETE FROM kovra_ger.alcada_hierarquia WHERE id_alcada_hierarquia = 10216;
UPDATE kovra_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE username = 'SUPERVISOR';
