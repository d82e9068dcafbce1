-- fails (division by zero) while an issued document's key names another year and month than its date
SELECT 1 / (count(*) = 0)::int
  FROM kovra_nfe.nota_fiscal
 WHERE chave_acesso ~ '^\d{44}$' AND data_emissao IS NOT NULL AND substr(chave_acesso, 3, 4) <> to_char(data_emissao, 'YYMM');
