DELETE FROM kovra.permissao_usuario WHERE username = 'FATURISTA' AND form LIKE 'F\_Cadastro\_%';
