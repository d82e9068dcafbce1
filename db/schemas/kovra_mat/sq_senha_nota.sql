CREATE SEQUENCE kovra_mat.sq_senha_nota;
