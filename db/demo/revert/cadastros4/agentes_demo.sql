UPDATE kovra_fin.conta_corrente_agente SET codigo_representante = 19001 WHERE id_conta_corrente_agente = 103301;
UPDATE kovra_rh.funcionario SET id_entidade = CASE username WHEN 'FATURISTA' THEN 10 ELSE 11 END
 WHERE username IN ('FATURISTA', 'SUPERVISOR');
UPDATE kovra_fin.representante SET id_entidade = CASE codigo_representante WHEN 19002 THEN 10 ELSE 11 END
 WHERE codigo_representante IN (19001, 19002);
DELETE FROM kovra_ven.entidade_email WHERE id_entidade IN (240001, 240002);
DELETE FROM kovra_ven.entidade WHERE id_entidade IN (240001, 240002);
