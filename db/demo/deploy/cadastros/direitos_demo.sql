-- The demo clerk keeps the host's registers: he may create, change and delete their rows
-- (his rights on every other form stay as they are).
INSERT INTO kovra.permissao_usuario (username, form, no_insert, no_update, no_delete, no_print)
SELECT 'FATURISTA', form, 0, 0, 0, 0
  FROM unnest(ARRAY['F_Cadastro_Clientes', 'F_Cadastro_Produtos', 'F_Cadastro_Transportadoras', 'F_Cadastro_Veiculos',
                    'F_Cadastro_Representantes']) AS form
ON CONFLICT (username, form) DO NOTHING;
