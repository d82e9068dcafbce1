-- The function of the company's truck drivers (the employees the manager may add to an
-- authorised manifest).
UPDATE kovra.config_kovra SET codigo_funcao_motorista = 25201 WHERE codigo_funcao_motorista IS NULL;

-- The load list's manifest carries the key of its own issuer, month, number and form, with
-- a check digit the authority accepts.
UPDATE kovra_fis.mdfe SET codigo_numerico = '61839027' WHERE id_mdfe = 25101;
UPDATE kovra_fis.mdfe SET chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) WHERE id_mdfe = 25101;

-- The freight of the load list's manifest is paid to the load list's carrier, named as the
-- manifest's payment group requires.
UPDATE kovra_fis.mdfe_pagamento_frete SET id_entidade = 7 WHERE id_mdfe_pagamento_frete = 25101 AND id_entidade IS NULL;
