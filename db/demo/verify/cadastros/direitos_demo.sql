SELECT 1 / COUNT(*) FROM kovra.permissao_usuario WHERE username = 'FATURISTA' AND form = 'F_Cadastro_Clientes';
