-- A truck driver of company 1, the one the manager can add to an authorised manifest.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj, uf, ativa, tipo_pessoa)
  VALUES (25201, 25201, 'ANTONIO PEREIRA & FILHOS', '52998224725', 'GO', 1, 'F') ON CONFLICT DO NOTHING;
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao)
  VALUES (25201, 'ANTONIO PEREIRA & FILHOS', 25201, 25201) ON CONFLICT DO NOTHING;
UPDATE kovra.config_kovra SET codigo_funcao_motorista = 25201 WHERE codigo_funcao_motorista IS NULL;

-- The load list's manifest carries the key of its own issuer, month, number and form, with
-- a check digit the authority accepts.
UPDATE kovra_fis.mdfe SET chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) WHERE id_mdfe = 25101;

-- The freight of the load list's manifest is paid to the contracted carrier, named as the
-- manifest's payment group requires.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj, uf, ativa, tipo_pessoa)
  VALUES (25202, 25202, 'TRANSPORTES RIO VERDE LTDA', '52.147.896/0001-30', 'GO', 1, 'J')
  ON CONFLICT DO NOTHING;
UPDATE kovra_fis.mdfe_pagamento_frete SET id_entidade = 25202 WHERE id_mdfe_pagamento_frete = 25101 AND id_entidade IS NULL;
