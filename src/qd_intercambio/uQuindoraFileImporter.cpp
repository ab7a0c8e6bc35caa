#include "uQuindoraFileImporter.h"

#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCoreValidadores.h>
#include <uVarConst.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace uQuindoraFileImporter_impl {

using TValidador = bool (*)(IFileImporter& Importador, const QString& Texto, QString& Mensagem);

IQuindoraFileImporter& Registros(IFileImporter& Importador) {
    auto* qd = dynamic_cast<IQuindoraFileImporter*>(&Importador);
    if (!qd) throw EArgumentoInvalido(QStringLiteral("The importer does not read \"*.qd\" files"));
    return *qd;
}

// A number as the file writes it: digits, "." as decimal separator.
bool LerNumero(const QString& Texto, double& Valor) {
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!numero.match(Texto).hasMatch()) return false;
    bool ok = false;
    Valor = Texto.toDouble(&ok);
    return ok;
}

bool LerInteiro(const QString& Texto, int& Valor) {
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (!inteiro.match(Texto).hasMatch()) return false;
    Valor = Texto.toInt();
    return true;
}

bool UmDe(const QString& Texto, const QString& Validos) { return Texto.size() == 1 && Validos.contains(Texto); }

QString Msg(const char* Modelo, const QString& Texto) { return Format(QString::fromUtf8(Modelo), {Texto}); }

bool ValidarFornecedorUnico(IFileImporter& Importador, const QString& Texto, QString& Mensagem) {
    Mensagem = QStringLiteral("Registro FRN duplicado");
    return !dynamic_cast<TQuindoraFileImporter&>(Importador).TemFornecedor(Texto);
}

bool ValidarClienteUnico(IFileImporter& Importador, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Registro CLI duplicado: o cliente de código %s já consta no arquivo", Texto);
    return !dynamic_cast<TQuindoraFileImporter&>(Importador).TemCliente(Texto);
}

bool ValidarFornecedorExistente(IFileImporter& Importador, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Código do fornecedor (%s) não encontrado na tabela de fornecedores", Texto);
    return Texto.trimmed().isEmpty() || dynamic_cast<TQuindoraFileImporter&>(Importador).TemFornecedor(Texto);
}

bool ValidarCNPJ(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("CNPJ %s inválido", Texto);
    return TCNPJ::EhValido(Texto, false);
}

bool ValidarCPF(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("CPF %s inválido", Texto);
    return TCPF::EhValido(Texto, false);
}

bool ValidarTipoPessoa(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Tipo de pessoa inválido (%s). Valores válidos: F,J", Texto);
    return UmDe(Texto, QStringLiteral("FJ"));
}

bool ValidarTipoCadastroFornecedor(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Tipo do Cadastro do Fornecedor inválido (%s). Valores válidos: F,B,R,T", Texto);
    return UmDe(Texto, QStringLiteral("FBRT"));
}

bool ValidarTipoCadastroCliente(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Tipo do Cadastro do Cliente inválido (%s). Valores válidos: N,C,Q,A", Texto);
    return UmDe(Texto, QStringLiteral("NCQA"));
}

bool ValidarTipoVendedor(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Tipo do Cadastro do Vendedor inválido (%s). Valores válidos: V,C", Texto);
    return UmDe(Texto, QStringLiteral("VC"));
}

bool ValidarCodEmpresa(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Código da empresa (%s) inválido", Texto);
    return Texto == u"1";
}

bool ValidarCRT(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("CRT (Código do Regime Tributário) (%s) inválido. Valores válidos: 1(Simples Nacional), 3(Normal)",
                   Texto);
    int crt = 0;
    return LerInteiro(Texto, crt) && crt >= 1 && crt <= 3;
}

bool ValidarDia(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Dia inválido (%s). Valores válidos: 1..31", Texto);
    int dia = 0;
    return LerInteiro(Texto, dia) && dia >= 1 && dia <= 31;
}

bool ValidarPercentual(IFileImporter&, const QString& Texto, QString& Mensagem) {
    double valor = 0;
    if (!LerNumero(Texto, valor)) {
        Mensagem = QStringLiteral("Número inválido");
        return false;
    }
    Mensagem = Msg("Percentual (%s) inválido. O valor deve estar na faixa de 0..100", Texto);
    return valor >= 0 && valor <= 100;
}

// A price or a quantity of the file is never below zero (a return or a loss
// is a record of its own, never a negative line). A text that is no number is
// the type check's to refuse.
bool ValidarPrecoNaoNegativo(IFileImporter&, const QString& Texto, QString& Mensagem) {
    double valor = 0;
    Mensagem = Msg("Preço ou valor (%s) inválido: não pode ser negativo", Texto);
    return !LerNumero(Texto, valor) || valor >= 0;
}

bool ValidarQuantidadeNaoNegativa(IFileImporter&, const QString& Texto, QString& Mensagem) {
    double valor = 0;
    Mensagem = Msg("Quantidade (%s) inválida: não pode ser negativa", Texto);
    return !LerNumero(Texto, valor) || valor >= 0;
}

bool ValidarFatorReducao(IFileImporter&, const QString& Texto, QString& Mensagem) {
    if (Texto.isEmpty()) return true;
    double valor = 0;
    if (!LerNumero(Texto, valor)) valor = -1;
    Mensagem = Msg("Fator de redução (%s) inválido. Valores válidos: Maior ou igual a 0(zero), Menor ou igual a 1(um)",
                   Texto);
    return valor >= 0 && valor <= 1;
}

bool ValidarCST(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("CST (%s) inválido. Valores válidos: 1º Digito (Origem): (0,1,2,3,4,5,6,7,8). 2º Digito (ST): "
                   "(00,10,20,30,40,41,50,51,60,70,90)",
                   Texto);
    static const QStringList tributacoes = QStringLiteral("00,10,20,30,40,41,50,51,60,70,90").split(u',');
    return Texto.size() == 3 && Texto[0] >= u'0' && Texto[0] <= u'8' && tributacoes.contains(Texto.mid(1));
}

bool ValidarModalidadeBCICMS(IFileImporter&, const QString& Texto, QString& Mensagem) {
    // The text goes in by concatenation: the message holds a literal "%".
    Mensagem = QStringLiteral("Modalidade da base de calculo do ICMS (") + Texto +
               QStringLiteral(") inválida. Valores válidos: 0 - Margem Valor Agregado (%), 1 - Pauta (valor), 2 - "
                              "Preço Tabelado Max. (valor), 3 - Valor da Operação");
    return UmDe(Texto, QStringLiteral("0123"));
}

bool ValidarTipoProduto(IFileImporter&, const QString& Texto, QString& Mensagem) {
    QStringList tipos;
    for (int i = 0; i < TTiposProduto::Count(); ++i)
        tipos << TTiposProduto::Codigo(i) + QStringLiteral(" - ") + TTiposProduto::Descricao(i);
    Mensagem = Format(QStringLiteral("Tipo de produto (%s) inválido. Valores válidos: %s"), {Texto, tipos.join(u',')});
    return Texto.size() == 1 && TTiposProduto::CodigoValido(Texto);
}

bool ValidarLegendaAliquota(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Legenda aliquota (%s) do produto inválida. Valores válidos: F,I,S,T,N", Texto);
    return UmDe(Texto, QStringLiteral("FISTN"));
}

bool ValidarClasseABC(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Classe ABC (%s) do produto inválida. Valores válidos: A,B,C", Texto);
    return UmDe(Texto, QStringLiteral("ABC"));
}

bool ValidarTipoFrete(IFileImporter&, const QString& Texto, QString& Mensagem) {
    Mensagem = Msg("Tipo de Frete %s inválido", Texto);
    return UmDe(Texto, QStringLiteral("0129"));
}

// Field type codes of the layouts.
constexpr Byte cTexto = tciTexto, cInteiro = tciInteger, cFlag = tciSimNao, cDecimal = tciFloat, cMoeda = tciCurrency,
               cData = tciData, cDataHora = tciDataHora;

struct TCampoDef {
    const char* Nome;
    const char* Rotulo;
    Byte Tipo;
    int Tamanho;
    bool Obrigatorio;
    TValidador Validador = nullptr;
    const char* Padrao = nullptr;
};

// The layouts, field by field in file order.
const TCampoDef CamposCAB[] = {{"versao_layout", "Versão Leiaute", cInteiro, 3, true, nullptr, "1"}};

const TCampoDef CamposFRN[] = {
    {"acodfornecedor", "Código", cInteiro, 6, true, ValidarFornecedorUnico},
    {"arazaosocial", "Nome", cTexto, 55, true},
    {"afantasia", "Nome Fantasia", cTexto, 30, true},
    {"aendereco", "Endereço", cTexto, 50, false},
    {"nnumero", "Número", cInteiro, 4, true, nullptr, "0"},
    {"abairro", "Bairro", cTexto, 72, false},
    {"acidade", "Cidade", cTexto, 72, false},
    {"auf", "UF", cTexto, 2, false},
    {"acep", "CEP", cInteiro, 8, false},
    {"afone", "Fone", cTexto, 20, false},
    {"aemail", "e-mail", cTexto, 60, false},
    {"asite", "Site", cTexto, 60, false},
    {"acontato", "Nome do Contato", cTexto, 30, false},
    {"atipo", "Tipo", cTexto, 1, true, ValidarTipoPessoa},
    {"acgc", "CNPJ", cTexto, 14, false, ValidarCNPJ},
    {"acgf", "IE", cTexto, 20, false},
    {"acpf", "CPF", cTexto, 11, false, ValidarCPF},
    {"arg", "RG", cTexto, 20, false},
    {"acodbanco", "Cód Banco", cInteiro, 3, false},
    {"aagencia", "Cód. Agência", cTexto, 7, false},
    {"aconta", "Conta", cTexto, 10, false},
    {"afax", "Nº Fax", cTexto, 20, false},
    {"acelular", "Celular", cTexto, 20, false},
    {"atipocadastro", "Tipo de Cadastro", cTexto, 1, false, ValidarTipoCadastroFornecedor},
    {"acodempresa", "Cód Empresa", cInteiro, 1, true, ValidarCodEmpresa, "1"},
    {"ncomissao_varejo", "Comissão Varejo", cDecimal, 7, false, ValidarPercentual},
    {"ncomissao_atacado", "Comissão Atacado", cDecimal, 7, false},
    {"email_nfe", "e-mail p/ NFe", cTexto, 80, false},
    {"cod_municipio", "Cód. Município", cTexto, 8, false},
    {"crt", "Cód. Regime Tributário", cInteiro, 1, true, ValidarCRT},
};

// The salesperson's password keeps its place, so that files of other tools
// still read, but nothing carries it on: a login in the clear would reach
// whoever reads the script (see TRegistroVDR).
const TCampoDef CamposVDR[] = {
    {"acodvendedor", "Código", cInteiro, 6, true},
    {"anome", "Nome", cTexto, 45, true},
    {"aapelido", "Apelido", cTexto, 30, true},
    {"aendereco", "Endereço", cTexto, 50, false},
    {"nnumero", "Número", cInteiro, 4, true},
    {"abairro", "Bairro", cTexto, 72, false},
    {"acidade", "Cidade", cTexto, 72, false},
    {"auf", "UF", cTexto, 2, false},
    {"acep", "CEP", cInteiro, 8, false},
    {"afone", "Fone", cTexto, 20, false},
    {"aemail", "e-mail", cTexto, 60, false},
    {"asite", "Site", cTexto, 60, false},
    {"acontato", "Nome do Contato", cTexto, 30, false},
    {"atipo", "Tipo", cTexto, 1, true, ValidarTipoPessoa},
    {"acgc", "CNPJ", cTexto, 14, false, ValidarCNPJ},
    {"acgf", "IE", cTexto, 20, false},
    {"acpf", "CPF", cTexto, 11, false, ValidarCPF},
    {"arg", "RG", cTexto, 20, false},
    {"ncomissao", "Comissão", cDecimal, 7, false, ValidarPercentual},
    {"acodempresa", "Cód Empresa", cInteiro, 1, true, ValidarCodEmpresa},
    {"inativo", "Inativo", cFlag, 1, true},
    {"atipo_vendedor", "Tipo de Vendedor", cTexto, 1, false, ValidarTipoVendedor},
    {"ncomissao_prazo", "Comissão Prazo", cDecimal, 7, false, ValidarPercentual},
    {"asenha", "Senha", cTexto, 16, false},
    {"cod_municipio", "Municipio", cTexto, 8, false},
};

const TCampoDef CamposCLI[] = {
    {"acodcliente", "Código", cInteiro, 6, true, ValidarClienteUnico},
    {"anome", "Nome", cTexto, 55, true},
    {"aapelido", "Nome Fantasia", cTexto, 30, true},
    {"aendereco", "Endereço", cTexto, 50, false},
    {"nnumero", "Número", cInteiro, 4, true},
    {"acidade", "Cidade", cTexto, 72, false},
    {"abairro", "Bairro", cTexto, 72, false},
    {"auf", "UF", cTexto, 2, false},
    {"acep", "CEP", cTexto, 8, false},
    {"cod_pais", "Cód País", cTexto, 4, false},
    {"aponto_referencia", "Ponto de Referência", cTexto, 45, false},
    {"cod_municipio", "Cód. Município", cTexto, 8, false},
    {"afone", "Fone", cTexto, 20, false},
    {"afax", "Nº Fax", cTexto, 20, false},
    {"acelular", "Celular", cTexto, 20, false},
    {"aendereco2", "Endereço 2", cTexto, 50, false},
    {"nnumero2", "Número 2", cInteiro, 4, true},
    {"abairro2", "Bairro 2", cTexto, 72, false},
    {"acidade2", "Cidade 2", cTexto, 72, false},
    {"auf2", "UF 2", cTexto, 2, false},
    {"acep2", "CEP 2", cTexto, 8, false},
    {"cod_pais2", "Cód. País 2", cTexto, 4, false},
    {"aponto_referencia2", "Ponto de Referência 2", cTexto, 45, false},
    {"cod_municipio2", "Cód. Município 2", cTexto, 8, false},
    {"aemail", "e-mail", cTexto, 60, false},
    {"asite", "Site", cTexto, 60, false},
    {"acontato", "Nome do Contato", cTexto, 30, false},
    {"atipo", "Tipo", cTexto, 1, true, ValidarTipoPessoa},
    {"acgc", "CNPJ", cTexto, 14, false, ValidarCNPJ},
    {"acgf", "IE", cTexto, 20, false},
    {"acpf", "CPF", cTexto, 11, false, ValidarCPF},
    {"arg", "RG", cTexto, 512, false},
    {"acodbanco", "Cód Banco", cInteiro, 3, false},
    {"aagencia", "Cód Agência", cTexto, 7, false},
    {"aconta", "Nº Conta", cTexto, 10, false},
    {"dcadastro", "Data Cadastro", cData, 8, false},
    {"observacoes", "Observações", cTexto, 200, false},
    {"anomemae", "Nome da Mãe", cTexto, 40, false},
    {"areferencias", "Referências", cTexto, 80, false},
    {"anaturalidade", "Naturalidade", cTexto, 20, false},
    {"dnascimento", "Data Nasc.", cData, 8, false},
    {"acodempresa", "Cód. Empresa", cTexto, 2, true, ValidarCodEmpresa},
    {"lorgao_pub", "Órgão Publico", cFlag, 1, true},
    {"inscr_suframa", "Inscr. SUFRAMA", cTexto, 14, false},
    {"dvalid_inscr_suframa", "Data Valid. Inscr. SUFRAMA", cData, 8, false},
    {"tipo_cadastro", "Tipo de Cadastro", cTexto, 1, false, ValidarTipoCadastroCliente},
    {"classe_abc", "Classif. ABC", cTexto, 1, false},
    {"ndescconv", "Desc. Convênio", cDecimal, 7, false, ValidarPercentual},
    {"linativo", "Inativo", cFlag, 1, true},
    {"dia_pgto", "Dia Pgto", cInteiro, 2, false, ValidarDia},
    {"pagamento", "Forma Pgto", cTexto, 2, false},
    {"email_nfe", "e-mail NFe", cTexto, 60, false},
    {"substituido_tributario", "Subst Tributário", cFlag, 1, true},
    {"bloqueado", "Bloqueado", cFlag, 1, true},
    {"crt", "Cód Regime Tributário", cTexto, 1, true, ValidarCRT},
};

const TCampoDef CamposCLS[] = {
    {"acodclasse", "Código", cInteiro, 10, true},
    {"adescricao", "Descrição", cTexto, 30, true},
    {"ncomissao_vend", "Perc Comissão", cDecimal, 7, true, ValidarPercentual},
    {"ndesconto_max", "Perc Desc Máx AV", cDecimal, 7, true, ValidarPercentual},
    {"ndesconto_max_ap", "Perc Desc Máx AP", cDecimal, 7, true, ValidarPercentual},
    {"lpermite_desconto", "Permite Desconto", cFlag, 1, true},
};

const TCampoDef CamposSCL[] = {
    {"acodsubclasse", "Código", cInteiro, 10, true},
    {"adescricao", "Descrição", cTexto, 30, true},
};

const TCampoDef CamposPRO[] = {
    {"acodproduto", "Código", cTexto, 14, true},
    {"adescricao", "Descrição", cTexto, 45, true},
    {"tipoproduto", "Tipo de produto", cTexto, 1, true, ValidarTipoProduto, "1"},
    {"aunidade", "Unidade", cTexto, 6, true},
    {"aclasse", "Cód. Classe", cInteiro, 10, false},
    {"asubclasse", "Cód. Sub Classe", cInteiro, 10, false},
    {"acodbarras", "Cód. Barras", cTexto, 14, true},
    {"areferencia", "Referência", cTexto, 100, false},
    {"icodforn", "Cód. Fornecedor", cInteiro, 6, false, ValidarFornecedorExistente},
    {"fabricante_id", "Cód. Fabricante", cInteiro, 6, false, ValidarFornecedorExistente},
    {"alocalizacao", "Localização", cTexto, 20, false},
    {"nicmscompra", "ICMS Compra", cDecimal, 7, true, ValidarPercentual},
    {"nicmsvenda", "ICMS Venda", cDecimal, 7, true, ValidarPercentual},
    {"npercicmsfrete", "% ICMS Frete", cDecimal, 7, true, ValidarPercentual},
    {"nipi", "IPI", cDecimal, 7, true, ValidarPercentual},
    {"nfrete", "Frete", cDecimal, 7, true, ValidarPercentual},
    {"ndespesasacessorias", "Despesas", cDecimal, 7, true, ValidarPercentual},
    {"nlucro", "Lucro", cDecimal, 7, true, ValidarPercentual},
    {"nlucro2", "Lucro 2", cDecimal, 26, true},
    {"nipi_venda", "IPI Venda", cDecimal, 26, true},
    {"niss", "ISS", cDecimal, 7, true, ValidarPercentual},
    {"nseguro", "Seguro", cDecimal, 7, true, ValidarPercentual},
    {"nagregado", "Agregado", cDecimal, 26, true},
    {"asituacaotrib", "CST", cTexto, 3, true, ValidarCST},
    {"ncomisvend", "Comissão Vend.", cDecimal, 7, true, ValidarPercentual},
    {"noutros", "Outros", cDecimal, 7, true, ValidarPercentual},
    {"nestoquemin", "Estoque Minimo", cDecimal, 26, true, ValidarQuantidadeNaoNegativa},
    {"nestoquemax", "Estoque Máximo", cDecimal, 26, true, ValidarQuantidadeNaoNegativa},
    {"npontoressup", "Ponto de Ressup.", cDecimal, 26, true, ValidarQuantidadeNaoNegativa},
    {"dultimacompra", "Data Ult. Compra", cDataHora, 16, false},
    {"dultimavenda", "Data Ult. Venda", cDataHora, 16, false},
    {"nqtdepend", "Qtde Pendente", cDecimal, 26, false, ValidarQuantidadeNaoNegativa},
    {"nqtdeultcompra", "Qtde Ult. Compra", cDecimal, 26, false, ValidarQuantidadeNaoNegativa},
    {"dencerramento", "Data Encerramento", cDecimal, 26, false},
    {"nfatorreducao", "Fator de Redução", cDecimal, 7, true, ValidarFatorReducao},
    {"nfatorreducao_compra", "Fator Redução Compra", cDecimal, 7, true, ValidarFatorReducao},
    {"base_calculo_preco", "Base Calc. Preço", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecoatacado", "Pr. Atacado", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nqtdeatacado", "Qtde Atacado", cDecimal, 26, false, ValidarQuantidadeNaoNegativa},
    {"npreco_a", "Pr. Venda Cliente A", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"npreco_b", "Pr. Venda Cliente B", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecotransf", "Pr. Transferência", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecocompra_nf", "Pr. Compra NF", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecocusto", "Pr. Custo", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecocompra", "Pr. Compra", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecovendaliq", "Pr. Varejo AV", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecovenda", "Pr. Varejo AP", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecosugerido", "Pr. Sugerido", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecocontabil", "Pr. Contábil", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecoatacado_ap", "Pr. Atacado AP", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"nprecoatacado_av", "Pr. Atacado AV", cDecimal, 26, true, ValidarPrecoNaoNegativo},
    {"class_abc", "Classificação ABC", cTexto, 1, true, ValidarClasseABC},
    {"lconsimpfed", "Considera Imposto Fed.", cFlag, 1, true, nullptr, "N"},
    {"dult_atlz", "Data Ult. Atualização", cDataHora, 16, false},
    {"garantia", "Dias Garantia", cInteiro, 6, true, ValidarDia},
    {"nobs_nota", "Cód. Obs. Nota", cTexto, 1, false},
    {"aembalagem", "Qtde Embalagem", cDecimal, 26, true, ValidarQuantidadeNaoNegativa},
    {"genero", "Genero", cTexto, 2, false},
    {"npeso_liq", "Peso Líquido", cDecimal, 26, true, ValidarQuantidadeNaoNegativa},
    {"npeso_bruto", "Peso Bruto", cDecimal, 26, true, ValidarQuantidadeNaoNegativa},
    {"modbasecalc_icms", "Modal. Base Calc ICMS", cInteiro, 1, true, ValidarModalidadeBCICMS},
    {"cod_fortes", "Cód. Fortes", cTexto, 20, false},
    {"marca", "Marca", cTexto, 30, false},
    {"cst_ipi", "CST IPI", cDecimal, 26, true},
    {"cod_fabr", "Cód. Fabricante", cTexto, 30, false},
    {"class_fiscal", "Código NCM", cTexto, 8, false},
    {"lsainalistadeprecos", "Sai na Lista de Preço", cFlag, 1, true},
    {"aposicaoaliquota", "Posição Aliq.", cTexto, 2, true},
    {"aposicaoaliquotaiss", "Posição Aliq. ISS", cTexto, 2, true},
    {"alegendaaliquota", "Legenda Aliq.", cTexto, 1, true, ValidarLegendaAliquota},
    {"lpesavel", "Pesável", cFlag, 1, true},
    {"linativo", "Inativo", cFlag, 1, true},
    {"acodempresa", "Cód. Empresa", cInteiro, 10, true},
};

const TCampoDef CamposINV[] = {
    {"descricao", "Descrição", cTexto, 40, true},
    {"data", "Data", cData, 8, true},
    {"observacoes", "Observações", cTexto, 80, false},
    {"setor_id", "Setor Id", cInteiro, 2, true},
};

const TCampoDef CamposIIV[] = {
    {"acodproduto", "Código", cTexto, 14, true},      {"quant", "Quant", cDecimal, 15, true, ValidarQuantidadeNaoNegativa},
    {"preco_compra", "Preço Compra", cMoeda, 18, true, ValidarPrecoNaoNegativo}, {"preco_custo", "Preço Custo", cMoeda, 18, true, ValidarPrecoNaoNegativo},
    {"preco_contabil", "Custo Médio", cMoeda, 18, true, ValidarPrecoNaoNegativo}, {"preco_venda", "Preço Venda", cMoeda, 18, true, ValidarPrecoNaoNegativo},
};

const TCampoDef CamposPDC[] = {
    {"cpf_cnpj_fornecedor", "CPF/CNPJ Fornecedor", cTexto, 14, true, ValidarCNPJ},
    {"formapgto", "Forma de PGTO", cTexto, 2, true},
    {"cpf_cnpj_transportador", "CPF/CNPJ Transportadora", cTexto, 14, false, ValidarCNPJ},
    {"tipo_frete", "Tipo de Frete", cTexto, 1, true, ValidarTipoFrete},
    {"vr_frete", "Vr. Frete", cMoeda, 18, true, ValidarPrecoNaoNegativo},
    {"percentualdesconto", "Perc. Desconto", cMoeda, 7, true, ValidarPercentual},
    {"acondicao_pgto", "Condições de PGTO", cTexto, 80, false},
    {"observacao", "Observação", cTexto, 320, false},
};

const TCampoDef CamposIPC[] = {
    {"produto_id", "Cód Produto", cTexto, 14, true},
    {"qtde", "Quantidade", cDecimal, 15, true, ValidarQuantidadeNaoNegativa},
    {"unidtrans", "Fator Conversão", cMoeda, 18, true, ValidarQuantidadeNaoNegativa},
    {"aunidade", "Unidade", cTexto, 6, true},
    {"valorunit", "Vr. Unitário", cMoeda, 18, true, ValidarPrecoNaoNegativo},
    {"desconto", "Perc. Desconto", cMoeda, 7, true, ValidarPercentual},
    {"npercipi", "Perc. IPI", cMoeda, 7, true, ValidarPercentual},
};

const TCampoDef CamposTRA[] = {{"qtde_linhas", "Qtde de Linhas", cInteiro, 6, true}};

template <size_t N>
void Declarar(ArquivoQD::TRegistroQD& Registro, const TCampoDef (&Campos)[N]) {
    for (const TCampoDef& c : Campos) {
        const QVariant padrao = c.Padrao ? QVariant(QString::fromLatin1(c.Padrao)) : QVariant();
        TValidadorCampoImportacao validador;
        if (c.Validador) validador = c.Validador;
        Registro.GetFields().Add(std::make_unique<TDataExchangeItemField>(
            QString::fromLatin1(c.Nome), QString::fromUtf8(c.Rotulo), c.Tipo, c.Tamanho, c.Obrigatorio, padrao,
            std::move(validador)));
    }
}

// What may follow what: the groups of master data move forward only, then
// inventories (INV with its IIV lines) or one purchase order (PDC, IPC),
// then TRA. State N (1 to 6) accepts the groups from its own on.
const QStringList Grupos = {QStringLiteral("FRN"), QStringLiteral("VDR"), QStringLiteral("CLI"),
                            QStringLiteral("CLS"), QStringLiteral("SCL"), QStringLiteral("PRO")};

// The state a code leads to from state Estado; 0 when it may not follow.
int Proximo(int Estado, const QString& Codigo) {
    if (Estado == 99) return 0;
    if (Codigo == u"TRA") return 99;
    if (Estado >= 1 && Estado <= 6) {
        const int grupo = int(Grupos.indexOf(Codigo));
        if (grupo >= Estado - 1) return grupo + 1;
        if (Codigo == u"INV") return 7;
        if (Codigo == u"PDC") return 9;
        return 0;
    }
    if (Estado == 7) return Codigo == u"IIV" ? 8 : 0;
    if (Estado == 8) return Codigo == u"IIV" ? 8 : Codigo == u"INV" ? 7 : 0;
    if (Estado == 9) return Codigo == u"IPC" ? 9 : 0;
    return 0;
}

}  // namespace uQuindoraFileImporter_impl

using namespace uQuindoraFileImporter_impl;

// ---- Records --------------------------------------------------------------------

namespace ArquivoQD {

TRegistroQD::TRegistroQD(const QString& Codigo, const QString& Descricao, const QString& NomeTabela) {
    SetNome(Codigo);
    SetDescricao(Descricao);
    if (!NomeTabela.isEmpty()) GetPropriedades().SetValues(QStringLiteral("NomeTabela"), NomeTabela);
}

QString TRegistroQD::Texto(const QString& Nome) const { return VarToStr(Valor(Nome)); }

QVariant TRegistroQD::Valor(const QString& Nome) const {
    return const_cast<TRegistroQD*>(this)->GetFields().FieldByName(Nome).Valor();
}

TRegistroCAB::TRegistroCAB() : TRegistroQD(QStringLiteral("CAB"), QStringLiteral("Cabeçalho do arquivo"), {}) {
    Declarar(*this, CamposCAB);
}
TRegistroFRN::TRegistroFRN() : TRegistroQD(QStringLiteral("FRN"), QStringLiteral("Fornecedores"), QStringLiteral("fornecedor")) {
    Declarar(*this, CamposFRN);
}
TRegistroVDR::TRegistroVDR() : TRegistroQD(QStringLiteral("VDR"), QStringLiteral("Vendedores"), QStringLiteral("vendedor")) {
    Declarar(*this, CamposVDR);
    // Read and checked for its size, never written anywhere.
    GetFields().FieldByName(QStringLiteral("asenha")).Config().SetBoolean(QStringLiteral("ignore_on_sql_gen"), true);
}
TRegistroCLI::TRegistroCLI() : TRegistroQD(QStringLiteral("CLI"), QStringLiteral("Clientes"), QStringLiteral("cliente")) {
    Declarar(*this, CamposCLI);
}
TRegistroGRP::TRegistroGRP()
    : TRegistroQD(QStringLiteral("CLS"), QStringLiteral("Classes de produtos"), QStringLiteral("classes")) {
    Declarar(*this, CamposCLS);
}
TRegistroSGP::TRegistroSGP()
    : TRegistroQD(QStringLiteral("SCL"), QStringLiteral("Subclasses de produtos"), QStringLiteral("subclasses")) {
    Declarar(*this, CamposSCL);
}
TRegistroPRO::TRegistroPRO() : TRegistroQD(QStringLiteral("PRO"), QStringLiteral("Produtos"), QStringLiteral("produtos")) {
    Declarar(*this, CamposPRO);
}
TRegistroINV::TRegistroINV() : TRegistroQD(QStringLiteral("INV"), QStringLiteral("Inventário"), QStringLiteral("inventarios")) {
    Declarar(*this, CamposINV);
    GetFields().FieldByName(QStringLiteral("setor_id")).Config().SetBoolean(QStringLiteral("ignore_on_sql_gen"), true);
}
TRegistroIIV::TRegistroIIV()
    : TRegistroQD(QStringLiteral("IIV"), QStringLiteral("Item de inventário"), QStringLiteral("inventarios_items")) {
    Declarar(*this, CamposIIV);
}
TRegistroPDC::TRegistroPDC() : TRegistroQD(QStringLiteral("PDC"), QStringLiteral("Pedido de compra"), QStringLiteral("pedidos")) {
    Declarar(*this, CamposPDC);
}
TRegistroIPC::TRegistroIPC()
    : TRegistroQD(QStringLiteral("IPC"), QStringLiteral("Item do pedido de compra"), QStringLiteral("itemspedido")) {
    Declarar(*this, CamposIPC);
}
TRegistroTRA::TRegistroTRA() : TRegistroQD(QStringLiteral("TRA"), QStringLiteral("Trailler"), {}) {
    Declarar(*this, CamposTRA);
}

TRegistroQDPtr CriarRegistro(const QString& Codigo) {
    if (Codigo == u"CAB") return std::make_shared<TRegistroCAB>();
    if (Codigo == u"FRN") return std::make_shared<TRegistroFRN>();
    if (Codigo == u"VDR") return std::make_shared<TRegistroVDR>();
    if (Codigo == u"CLI") return std::make_shared<TRegistroCLI>();
    if (Codigo == u"CLS") return std::make_shared<TRegistroGRP>();
    if (Codigo == u"SCL") return std::make_shared<TRegistroSGP>();
    if (Codigo == u"PRO") return std::make_shared<TRegistroPRO>();
    if (Codigo == u"INV") return std::make_shared<TRegistroINV>();
    if (Codigo == u"IIV") return std::make_shared<TRegistroIIV>();
    if (Codigo == u"PDC") return std::make_shared<TRegistroPDC>();
    if (Codigo == u"IPC") return std::make_shared<TRegistroIPC>();
    if (Codigo == u"TRA") return std::make_shared<TRegistroTRA>();
    return nullptr;
}

QString MontarModeloRegistro(IImportableItem& Registro) {
    QString linha = Registro.GetNome();
    TDataExchangeItemFields& campos = Registro.GetFields();
    for (int i = 0; i < campos.Count(); ++i) {
        const TDataExchangeItemField& c = campos[i];
        linha += u'|';
        if (!c.Obrigatorio()) continue;
        if (!VarIsNull(c.Padrao())) {
            linha += VarToStr(c.Padrao());
            continue;
        }
        switch (c.Tipo()) {
            case tciSmallInt:
            case tciInteger:
            case tciWord:
                linha += u'0';
                break;
            case tciSimNao:
                linha += u'N';
                break;
            case tciFloat:
                linha += QStringLiteral("0.0");
                break;
            case tciCurrency:
                linha += QStringLiteral("0.00");
                break;
            default:
                break;
        }
    }
    return linha;
}

}  // namespace ArquivoQD

// ---- TQuindoraFileImporter ------------------------------------------------------------

TQuindoraFileImporter::TQuindoraFileImporter(IImportStrategyPtr Estrategia) : TFileImporter(std::move(Estrategia)) {}

bool TQuindoraFileImporter::Execute(const QString& Arquivo, bool SomenteValidar) {
    for (TImportableItemList* l : {&FVendedores, &FFornecedores, &FClientes, &FClasses, &FSubclasses, &FProdutos,
                                   &FInventarios, &FPedidosCompra})
        *l = TImportableItemList();
    FCodigosFornecedores.clear();
    FCodigosClientes.clear();
    FCabecalhoAtual.reset();
    FTrailerLido = false;
    // Read and checked first: only then is it known whether the file reached
    // its trailer, and a file cut short reaches no strategy.
    if (!_Execute(Arquivo, std::make_shared<TQuindoraFileImportState>(*this, 0), true)) return false;
    if (!FTrailerLido) {
        LogError(Format(QStringLiteral("Registro TRA não encontrado: o arquivo \"%s\" termina sem o trailer depois "
                                       "de %d linha(s) e pode ter sido cortado. Nada foi importado."),
                        {QFileInfo(GetFileName()).fileName(), GetLineNumber()}));
        Erros().SaveToFile(ArquivoErros(Arquivo));
        return false;
    }
    if (!SomenteValidar) {
        if (!Estrategia()) throw Exception(QStringLiteral("TQuindoraFileImporter: no import strategy"));
        Estrategia()->Import(*this);
    }
    return true;
}

void TQuindoraFileImporter::CarregarRegistro(const QString& Codigo, const QString& Linha) {
    const bool cabecalho = Codigo == u"INV" || Codigo == u"PDC";
    if (cabecalho) FCabecalhoAtual.reset();
    ArquivoQD::TRegistroQDPtr registro = ArquivoQD::CriarRegistro(Codigo);
    if (!registro->Validar(Linha, *this)) return;
    registro->Carregar(Linha);
    if (Codigo == u"FRN") {
        FCodigosFornecedores.insert(registro->Texto(QStringLiteral("acodfornecedor")));
        FFornecedores.Add(registro);
    } else if (Codigo == u"VDR") {
        FVendedores.Add(registro);
    } else if (Codigo == u"CLI") {
        FCodigosClientes.insert(registro->Texto(QStringLiteral("acodcliente")));
        FClientes.Add(registro);
    } else if (Codigo == u"CLS") {
        FClasses.Add(registro);
    } else if (Codigo == u"SCL") {
        FSubclasses.Add(registro);
    } else if (Codigo == u"PRO") {
        FProdutos.Add(registro);
    } else if (Codigo == u"INV") {
        FInventarios.Add(registro);
        FCabecalhoAtual = registro;
    } else if (Codigo == u"PDC") {
        FPedidosCompra.Add(registro);
        FCabecalhoAtual = registro;
    } else if (Codigo == u"IIV") {
        if (auto* inv = dynamic_cast<ArquivoQD::IRegistroINV*>(FCabecalhoAtual.get())) inv->GetItens().Add(registro);
    } else if (Codigo == u"IPC") {
        if (auto* pdc = dynamic_cast<ArquivoQD::IRegistroPDC*>(FCabecalhoAtual.get())) pdc->GetItens().Add(registro);
    }
}

void TQuindoraFileImporter::VerificarTrailler(const QString& Linha) {
    FTrailerLido = true;
    ArquivoQD::TRegistroTRA trailler;
    if (!trailler.Validar(Linha, *this)) return;
    // The count includes the trailer itself: the lines read before it plus one.
    const int lidas = GetLineNumber() + 1;
    const QString informado = Linha.section(u'|', 1);
    if (informado.toInt() != lidas)
        LogError(Format(QStringLiteral("Registro TRA inválido. Qtde de linhas informada (%s) diferente da qtde de "
                                       "linhas do arquivo (%d)"),
                        {informado, lidas}));
}

// ---- States ---------------------------------------------------------------------------

TQuindoraFileImportState::TQuindoraFileImportState(TQuindoraFileImporter& Importador, int Numero)
    : FImportador(Importador), FNumero(Numero) {}

IImportStatePtr TQuindoraFileImportState::Cabecalho(const QString& Linha) {
    const QStringList pecas = Linha.split(u'|');
    if (pecas.size() != 2) {
        FImportador.LogError(Format(QStringLiteral("Layout do arquivo inválido. Número de campos não está correto. "
                                                   "Esperado = %d, Encontrado = %d"),
                                    {2, int(pecas.size())}));
        return nullptr;
    }
    bool ok = true;
    if (pecas[0] != u"CAB") {
        FImportador.LogError(QStringLiteral("Layout do arquivo inválido. Registro CAB não encontrado"));
        ok = false;
    }
    int versao = -1;
    if (!LerInteiro(pecas[1], versao) || versao == -1) {
        FImportador.LogError(QStringLiteral("Layout do arquivo inválido. Número da versão irreconhecível. Verifique "
                                            "se há espaços em branco ou caracteres não numéricos."));
        ok = false;
    }
    return ok ? std::make_shared<TQuindoraFileImportState>(FImportador, 1) : nullptr;
}

IImportStatePtr TQuindoraFileImportState::ProcessarLinha(const QString& Linha) {
    if (FNumero == 0) return Cabecalho(Linha);
    const qsizetype barra = Linha.indexOf(u'|');
    if (barra < 0) {
        if (FNumero == 99) return nullptr;
        FImportador.LogError(QStringLiteral("Layout do arquivo inválido"));
        return FNumero == 1 ? shared_from_this() : nullptr;
    }
    const QString codigo = Linha.left(barra);
    const int proximo = Proximo(FNumero, codigo);
    if (proximo == 0) {
        // A code no record has, passed over, would leave its data out of a
        // file then called clean; the rest is still read for its own errors.
        if (FNumero == 1 && !ArquivoQD::CriarRegistro(codigo)) {
            FImportador.LogError(Format(QStringLiteral("O campo \"Código do Registro\" (posição 0) do arquivo \"%s\" "
                                                       "contém um código de registro desconhecido (%s). Códigos "
                                                       "válidos: CAB, FRN, VDR, CLI, CLS, SCL, PRO, INV, IIV, PDC, "
                                                       "IPC, TRA"),
                                        {QFileInfo(FImportador.GetFileName()).fileName(), codigo}));
            return shared_from_this();
        }
        return nullptr;
    }
    if (proximo == 99)
        FImportador.VerificarTrailler(Linha);
    else
        FImportador.CarregarRegistro(codigo, Linha);
    return proximo == FNumero ? shared_from_this() : std::make_shared<TQuindoraFileImportState>(FImportador, proximo);
}

// ---- TScriptGenerationImportStrategy --------------------------------------------------

TScriptGenerationImportStrategy::TScriptGenerationImportStrategy(const QString& ArquivoScript)
    : FArquivoScript(ArquivoScript) {}

void TScriptGenerationImportStrategy::Import(IFileImporter& Importador) {
    IQuindoraFileImporter& qd = Registros(Importador);
    QFile script(QString(FArquivoScript).replace(u'\\', u'/'));
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(Format(QStringLiteral("Não foi possível criar o arquivo \"%s\": %s"),
                                   {FArquivoScript, script.errorString()}));
    for (TImportableItemList* lista : {&qd.GetFornecedores(), &qd.GetVendedores(), &qd.GetClientes(),
                                       &qd.GetClasses(), &qd.GetSubclasses(), &qd.GetProdutos(),
                                       &qd.GetInventarios(), &qd.GetPedidosCompra()})
        for (int i = 0; i < lista->Count(); ++i) {
            const QByteArray comando =
                (TImporterSQLCommandGenerator::GerarInsert(*lista->GetItem(i)) + QStringLiteral("\r\n")).toUtf8();
            if (script.write(comando) != comando.size())
                throw EWriteError(Format(QStringLiteral("Não foi possível gravar o arquivo \"%s\": %s"),
                                         {FArquivoScript, script.errorString()}));
        }
}

// ---- TImpInventarioImportStrategy -----------------------------------------------------

void TImpInventarioImportStrategy::Import(IFileImporter& Importador) {
    IQuindoraFileImporter& qd = Registros(Importador);
    FInventarios = 0;
    const QString empresa = CodigoEmpresaAtual();
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("concurrency\nnowait"));
    sessao->StartTransaction();
    try {
        TIBSQL cabecalho, item;
        for (TIBSQL* q : {&cabecalho, &item}) {
            q->SetDatabase(&sessao->GetDatabase());
            q->SetTransaction(&sessao->GetTransaction());
        }
        cabecalho.SQL().SetText(
            QStringLiteral("insert into inventarios\r\n(id, descricao, data, observacoes, acodempresa)\r\nvalues\r\n"
                           "(gen_id(inventarios_idgen, 1), :descricao, :data, :observacoes, :acodempresa) "
                           "returning id"));
        item.SQL().SetText(QStringLiteral(
            "insert into inventarios_items\r\n(id, inventario_id, acodproduto, quant, preco_venda, preco_compra, "
            "preco_custo, preco_contabil, acodempresa)\r\nvalues\r\n(gen_id(inventarios_items_idgen, 1), "
            ":inventario_id, :acodproduto, :quant, :preco_venda, :preco_compra, :preco_custo, :preco_contabil, "
            ":acodempresa)"));
        // Looked up once: a file may carry a hundred thousand items.
        TParam& pInventario = item.ParamByName(QStringLiteral("inventario_id"));
        TParam& pProduto = item.ParamByName(QStringLiteral("acodproduto"));
        TParam& pQuant = item.ParamByName(QStringLiteral("quant"));
        TParam* pPrecos[] = {&item.ParamByName(QStringLiteral("preco_venda")),
                             &item.ParamByName(QStringLiteral("preco_compra")),
                             &item.ParamByName(QStringLiteral("preco_custo")),
                             &item.ParamByName(QStringLiteral("preco_contabil"))};
        const QString precos[] = {QStringLiteral("preco_venda"), QStringLiteral("preco_compra"),
                                  QStringLiteral("preco_custo"), QStringLiteral("preco_contabil")};
        item.ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        TImportableItemList& inventarios = qd.GetInventarios();
        for (int i = 0; i < inventarios.Count(); ++i) {
            auto inv = std::dynamic_pointer_cast<ArquivoQD::TRegistroINV>(inventarios.GetItem(i));
            Importador.DoProgress(i, inventarios.Count());
            const QString observacoes = inv->Texto(QStringLiteral("observacoes"));
            cabecalho.ParamByName(QStringLiteral("descricao")).SetAsString(inv->Texto(QStringLiteral("descricao")));
            cabecalho.ParamByName(QStringLiteral("data"))
                .SetAsDate(VarToDateTime(inv->Valor(QStringLiteral("data"))));
            cabecalho.ParamByName(QStringLiteral("observacoes"))
                .SetValue(observacoes.isEmpty() ? QVariant() : QVariant(observacoes));
            cabecalho.ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
            cabecalho.ExecQuery();
            const int id = cabecalho.FieldByName(QStringLiteral("id")).AsInteger();
            cabecalho.Close();
            TImportableItemList& itens = inv->GetItens();
            for (int j = 0; j < itens.Count(); ++j) {
                auto iiv = std::dynamic_pointer_cast<ArquivoQD::TRegistroIIV>(itens.GetItem(j));
                pInventario.SetAsInteger(id);
                pProduto.SetAsString(iiv->Texto(QStringLiteral("acodproduto")));
                pQuant.SetAsFloat(VarToFloat(iiv->Valor(QStringLiteral("quant"))));
                for (int p = 0; p < 4; ++p) pPrecos[p]->SetAsCurrency(VarToCurr(iiv->Valor(precos[p])));
                item.ExecQuery();
            }
            ++FInventarios;
        }
        sessao->Commit();
    } catch (...) {
        if (sessao->GetTransaction().InTransaction()) {
            try {
                sessao->Rollback();
            } catch (const Exception&) {
                // The import's own error is the one to report.
            }
        }
        FInventarios = 0;
        throw;
    }
}
