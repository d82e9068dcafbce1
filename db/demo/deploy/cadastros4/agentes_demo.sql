-- The demo logins' agents, 19002 (the clerk's, typed as 9001) and 19001 (the supervisor's,
-- typed as 9002), stand on entities of their own, as the agent register writes them (the
-- agent's name, his trade name or else his name, telephone and mail): the order screen and
-- the agent look-ups name an agent by his entity's trade name, and the entities 10 and 11
-- they shared stay with the suppliers, the carrier and the employees that point at them.
-- A login is its agent through the entity both rows point at, so the two logins move with
-- their agents, and their own mail with them.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, telefone, e_mail, ativa)
SELECT x.entidade, x.entidade, r.razao_social, COALESCE(r.nome_fantasia, r.razao_social), r.telefone, r.e_mail, 1
  FROM kovra_fin.representante r
  JOIN (VALUES (19002, 240001), (19001, 240002)) x(agente, entidade) ON x.agente = r.codigo_representante;
UPDATE kovra_fin.representante SET id_entidade = CASE codigo_representante WHEN 19002 THEN 240001 ELSE 240002 END
 WHERE codigo_representante IN (19001, 19002);
INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('kovra_ven.sq_entidade_email'), CASE m.id_entidade WHEN 10 THEN 240001 ELSE 240002 END, m.tipo_mail, m.email
  FROM kovra_ven.entidade_email m WHERE m.id_entidade IN (10, 11) AND m.tipo_mail = 'PE';
UPDATE kovra_rh.funcionario SET id_entidade = CASE username WHEN 'FATURISTA' THEN 240001 ELSE 240002 END
 WHERE username IN ('FATURISTA', 'SUPERVISOR');
-- The sales commission closing of an agent whose entity is another supplier's than the
-- incoming note's stays one: agent 70001's, on the entity of supplier 1002.
UPDATE kovra_fin.conta_corrente_agente SET codigo_representante = 70001 WHERE id_conta_corrente_agente = 103301;
