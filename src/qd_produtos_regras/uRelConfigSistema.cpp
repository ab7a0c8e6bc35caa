/*
 * Builds a plain-text listing of the system's settings and saves it as rel_config_sistema.txt in
 * the program's folder. The company part comes from one row of tabparam and the workstation part
 * from the local configuration object; both add lines to the same text collector, which is joined
 * and encoded only at the end. Most lines come from tables that pair a label with a column or a
 * getter, and settings that need a choice of wording are written by hand between the tables. The
 * order of the tables and of the calls is therefore the order of the report. The output file is
 * opened after all the text has been gathered, so an exception while reading settings leaves an
 * earlier report in place.
 */
#include "uRelConfigSistema.h"

#include <Cp1252.h>
#include <DB.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uEmpresaAtual.h>
#include <uPersonalizacao.h>
#include <ztFunc.h>

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <functional>

namespace uRelConfigSistema_impl {

// How a company column is written after its label.
enum class TTipo {
    Texto,           // the value as text
    SimNao,          // "Sim" / "Não"
    Percentual,      // "%.2f %%"
    PercentualJunto, // "%.2f%%"
    Dinheiro,        // "%.2m"
    Inteiro,         // a whole number
    Senha,           // never written: masked when set
};

// One report line taken from a tabparam column. Rows of this type sit in the constant tables below
// or are built in place for a single call to Coluna.
struct TLinhaEmpresa {
    // Written exactly as it stands, so the colon and any blank before the value belong to the
    // label. Labels are decoded as UTF-8 and may carry accents.
    const char* Rotulo;
    // Looked up by name at run time: a misspelled column compiles and simply reports as if it were
    // null. The name is decoded as Latin-1.
    const char* Coluna;
    TTipo Tipo;
    // Explanatory lines printed under the value. An initializer_list does not own its strings'
    // array: that array lives as long as the table row initialized with it, so don't keep a copy
    // of a row beyond the row itself.
    std::initializer_list<const char*> Legenda = {};
};

// Shared by the station lines that set LegendaDeImpressao, so that the three choices are spelled
// once. The leading blanks are the indentation seen in the report.
const char* const LegendaImpressao[] = {"  -1 = Nao faz nada, nem imprime nem pergunta se quer imprimir",
                                        "  0 = Pergunta se quer imprimir", "  1 = Imprime direto sem perguntar nada"};

// The columns that lost their function over the years: kept in the table,
// listed so support doesn't chase them.
const char* const CamposSemFuncionalidade[] = {
    "updated",           "layout_etiqueta",       "app_config",          "tem_integracao_orvanti",
    "cod_ident_servidor_fotos", "usa_servidor_fotos_compart", "tipocriptografia_geral", "tipocriptografia_nfe",
    "tipocriptografia_boleto",  "imprimir_cnpj_nos_relatorios", "imprimir_raz_scl_nos_relatorios", "ver_build"};

// Collects the report's lines and reads the company columns that feed them. The readers work on
// the dataset's current row and tolerate a column that the table doesn't have, so a database with
// fewer columns still yields a full report. The station part uses only the line collecting side.
class TTexto {
public:
    // Keeps a reference and neither opens nor moves the dataset: the caller must hand over an open
    // one, placed on the wanted row, and keep it alive while columns are read.
    TTexto(TDataSet& Empresa) : FEmpresa(Empresa) {}

    // Lines are stored without a line end; Juntar adds those.
    void Linha(const QString& Texto) { FLinhas << Texto; }
    // An empty list adds nothing, which is why Coluna can call this for rows that have no legend.
    void Legenda(std::initializer_list<const char*> Linhas) {
        for (const char* l : Linhas) Linha(QString::fromUtf8(l));
    }

    // May return null when the dataset has no such column, so callers test the pointer before
    // using it.
    TField* Campo(const char* Coluna) const { return FEmpresa.FindField(QString::fromLatin1(Coluna)); }
    // A missing column counts as null. NFe relies on this to write "Não configurado" in both
    // cases.
    bool Nulo(const char* Coluna) const {
        TField* f = Campo(Coluna);
        return !f || f->IsNull();
    }
    // Checks only that the column exists; a missing one gives an empty string. The text is not
    // trimmed here, so code that compares it with a letter or digit trims it first.
    QString Texto(const char* Coluna) const {
        TField* f = Campo(Coluna);
        return f ? f->AsString() : QString();
    }
    // Null and missing both read as false, and so appear as "Não" in the report. A setting where
    // unset must differ from false has to test Nulo first.
    bool Booleano(const char* Coluna) const {
        TField* f = Campo(Coluna);
        return f && !f->IsNull() && f->AsBoolean();
    }
    // Null and missing both read as 0. Where zero is itself a meaningful choice, as in
    // modo_emissao_nfe, the caller has to test Nulo beforehand.
    double Numero(const char* Coluna) const {
        TField* f = Campo(Coluna);
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    }
    // Separate from Numero so that money reaches Format as a Currency and not as a double.
    Currency Moeda(const char* Coluna) const {
        TField* f = Campo(Coluna);
        return f && !f->IsNull() ? f->AsCurrency() : Currency();
    }

    // Static because the station part needs the same wording without going through a column.
    static QString SimNao(bool Valor) { return Valor ? QStringLiteral("Sim") : QStringLiteral("Não"); }

    // Turns a column into text according to the row's type. For an unset column the numeric types
    // write a zero and SimNao writes "Não", while Senha writes nothing after the label.
    QString Valor(const TLinhaEmpresa& L) const {
        // There is no default label, so a compiler that warns about unhandled enum values can
        // point here when a type is added. Texto breaks out to the return below, which also ends
        // the function for a value outside the enum.
        switch (L.Tipo) {
        case TTipo::SimNao: return SimNao(Booleano(L.Coluna));
        case TTipo::Percentual: return Format(QStringLiteral("%.2f %%"), {Numero(L.Coluna)});
        case TTipo::PercentualJunto: return Format(QStringLiteral("%.2f%%"), {Numero(L.Coluna)});
        case TTipo::Dinheiro: return Format(QStringLiteral("%.2m"), {Moeda(L.Coluna)});
        // Rounds to the nearest whole number instead of cutting: 11.6 is written as 12. Null gives
        // 0, where the Texto type would go through the field's own text.
        case TTipo::Inteiro: return QString::number(qRound64(Numero(L.Coluna)));
        // The mask has a fixed eight characters whatever the password's length, so the report
        // tells only whether one is set. Declaring a password column as Texto would write it in
        // clear.
        case TTipo::Senha: return Texto(L.Coluna).isEmpty() ? QString() : QStringLiteral("********");
        case TTipo::Texto: break;
        }
        return Texto(L.Coluna);
    }

    // Label and value joined directly, then the legend.
    void Coluna(const TLinhaEmpresa& L) {
        // The label must bring its own blank: "Série NFe: " with the value 1 gives "Série NFe: 1".
        Linha(QString::fromUtf8(L.Rotulo) + Valor(L));
        Legenda(L.Legenda);
    }
    // The first block's lines put a blank between label and value.
    void ColunaSeparada(const TLinhaEmpresa& L) {
        // The blank comes on top of one the label may already end with: "Permite fazer DAV: "
        // gives two blanks before "Sim", "Permite recompor GT:" gives one. The row's legend is not
        // written here, so a row that has one must go through Coluna.
        Linha(Format(QStringLiteral("%s %s"), {QString::fromUtf8(L.Rotulo), Valor(L)}));
    }

    // Puts CR LF between the lines and after the last one. The report's writer appends one more,
    // which leaves an empty line at the end of the file.
    QString Juntar() const { return FLinhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

private:
    // Not owned; it belongs to the query opened by GerarRelatorioConfiguracao.
    TDataSet& FEmpresa;
    // Grows in report order and is shared by the company and station parts, since both receive the
    // same object.
    QStringList FLinhas;
};

// Writes the first block through ColunaSeparada, unlike the later tables, which use Coluna. The
// ICMS method needs a choice of words, so the columns are split into the ones before it and the
// ones after it.
void InformacoesBasicas(TTexto& T) {
    T.Linha(QStringLiteral("Informações Básicas"));
    // The two parts are cut to integers and joined by a dot: ver_major 3 and ver_minor 12 give
    // 3.12. A null part is written as 0.
    T.Linha(Format(QStringLiteral("%s %d.%d"), {QStringLiteral("Versão do banco de dados: "),
                                                 static_cast<int>(T.Numero("ver_major")),
                                                 static_cast<int>(T.Numero("ver_minor"))}));
    const TLinhaEmpresa antes[] = {
        {"Permite fazer pré-venda: ", "permite_fz_pre_vendas", TTipo::SimNao},
        {"Permite fazer DAV: ", "permite_fz_dav", TTipo::SimNao},
        {"TEF habilitado: ", "tef_habilitado", TTipo::SimNao},
        {"Permite imprimir DAV em impressora não fiscal: ", "dav_por_inf", TTipo::SimNao},
        {"Permite imprimir DAV em ECF:", "dav_por_ecf", TTipo::SimNao},
        {"Permite recompor GT:", "recompor_gt", TTipo::SimNao},
        {"Agrupar itens no romaneio de separação:", "agrupar_itens_rom_sep", TTipo::SimNao},
        {"Permite excluir itens no pedido:", "permite_excluir_item_ped", TTipo::SimNao},
    };
    for (const auto& l : antes) T.ColunaSeparada(l);
    // Only 0 means rounding, and any other number is reported as truncation. Because Numero turns
    // null into 0, an unset method also shows as "Arredondar".
    T.Linha(Format(QStringLiteral("%s %s"),
                   {QStringLiteral("Método de cálculo do valor do ICMS:"),
                    static_cast<int>(T.Numero("metodo_calc_vr_icms")) == 0 ? QStringLiteral("Arredondar")
                                                                          : QStringLiteral("Truncar")}));
    // The digit count is taken as Texto, so it is written as the field gives it, while the fine
    // goes through the two-decimal percentage format.
    const TLinhaEmpresa depois[] = {
        {"Permite cadastrar produtos sem NCM:", "pode_cad_prod_sem_ncm", TTipo::SimNao},
        {"Bloqueia estoque para marcação de preços:", "bloq_estoq_marc_prc", TTipo::SimNao},
        {"Quantidade de digitos no código do produto:", "qtdedigcodproduto", TTipo::Texto},
        {"Percentual Multa:", "npercmulta", TTipo::Percentual},
    };
    for (const auto& l : depois) T.ColunaSeparada(l);
}

// Each of these tables runs up to a line that Empresa or NFe writes by hand; this one stops before
// the choice between reference and code. Moving a row within a table moves its line in the report,
// and moving it to another table carries it across the handwritten line.
const TLinhaEmpresa ColunasAteModelos[] = {
    {"Percentual juros mora: ", "njurosmora", TTipo::Percentual},
    {"Aliquota ISS: ", "naliqiss", TTipo::Percentual},
    {"Percentual PIS: ", "npis", TTipo::Percentual},
    {"Percentual COFINS: ", "ncofins", TTipo::Percentual},
    {"Percentual IRPJ: ", "nirpj", TTipo::Percentual},
    {"Percentual contrib. social: ", "ncontrsocial", TTipo::Percentual},
    {"Percentual perdas: ", "nperdas", TTipo::Percentual},
    {"Percentual custo fixo: ", "ncustofixo", TTipo::Percentual},
    {"Percentual desconto: ", "ndesconto", TTipo::Percentual},
    {"Percentual máximo de desconto unitário: ", "nmaiordescunit", TTipo::Percentual},
    {"Percentual máximo de desconto global: ", "nmaiordescglobal", TTipo::Percentual},
    {"Percentual de comissão à prazo: ", "ncomisspzo", TTipo::Percentual},
    {"Percentual de comissão à vista: ", "ncomissvst", TTipo::Percentual},
    {"Quantidade de linhas a avançar no cupom: ", "slinhasavancar", TTipo::Texto},
    {"Permite alterar preço unitário no pedido: ", "lmudarprecounit", TTipo::SimNao},
    {"Controlar crédito do cliente: ", "controlar_credito", TTipo::SimNao},
};

// Runs from the sales settings to the schema folder, just before the NFe block. The model rows
// print the stored number first and then the list of known models; the number isn't checked
// against that list, so a new model needs its own legend line here. Some labels, such as the one
// on selling by barcode, also occur among the station settings, and only the "Configurações
// Locais" heading tells the two apart.
const TLinhaEmpresa ColunasAteModeloPedido[] = {
    {"Permite vender sem estoque: ", "lvendersemestoque", TTipo::SimNao},
    {"Imprime comando automaticamente: ", "limprimircomandaauto", TTipo::SimNao},
    {"Usar código de barras pra vender: ", "lusarcodbarras", TTipo::SimNao},
    {"Baixar títulos automaticamente: ", "lbaixaauto", TTipo::SimNao},
    {"Id da conta padrão de baixa automática: ", "bx_conta_id", TTipo::Texto},
    {"Quantidade de dias para baixa de titulos automático: ", "ndiasbxauto", TTipo::Texto},
    {"Gerar contas a receber no pedido: ", "lgeracrped", TTipo::SimNao},
    {"Código de tipos de nota OUTRAS: ", "tn_outras", TTipo::Texto},
    {"Permite alterar preço pra menos na venda: ", "alt_prc_pmenos", TTipo::SimNao},
    {"Usar enter no lugar do tab: ", "ltab_enter", TTipo::SimNao},
    {"Último pedido de compra: ", "ult_pedido_compra", TTipo::Texto},
    {"Último pedido de venda (DAV): ", "ult_pedido_venda", TTipo::Texto},
    {"Último pedido de venda (Pré-Venda): ", "ult_pre_venda", TTipo::Texto},
    {"Último pedido (Orçamento): ", "ult_pedido_orcamento", TTipo::Texto},
    {"Última pedido (OS): ", "ult_pedido_os", TTipo::Texto},
    {"Último serviço (Orçamento): ", "ult_service_orcamento", TTipo::Texto},
    {"Último serviço (OS): ", "ult_service_os", TTipo::Texto},
    {"Último vale crédito: ", "seq_vale_credito", TTipo::Texto},
    {"Modelo pedido: ", "modelo_pedido", TTipo::Texto, {"  0. DAV Padrão", "  1. DAV A5"}},
    {"Modelo romaneio separacao: ", "modelo_romaneio_separacao", TTipo::Texto,
     {"  0. Padrão", "  1. Matricial", "  2. A5"}},
    {"Modelo orçamento: ", "modelo_orcamento", TTipo::Texto,
     {"  0. DAV Orçamento Padrão", "  1. DAV Orçamento personalizado (cliente 1)", "  2. DAV Orçamento A5",
      "  3. DAV Orçamento personalizado (cliente 2)"}},
    {"Modelo ordem serviço: ", "modelo_ordem_servico", TTipo::Texto},
    {"Imprimir vale crédito: ", "imprimevalecredito", TTipo::SimNao},
    {"Usar digito verificador no código do produto: ", "ldigito_verificador", TTipo::SimNao},
    {"CFOP padrão de venda para dentro do estado: ", "cfovenda_dentroestado", TTipo::Texto},
    {"CFOP padrão de venda para fora do estado: ", "cfovenda_foraestado", TTipo::Texto},
    {"Mostrar campos de baixa estoque de outro produto no cadastro de produtos: ", "exibir_bx_estoq_produto",
     TTipo::SimNao},
    {"Gerar comissão sobre a classe do produto: ", "gerar_comiss_sob_classe_prod", TTipo::SimNao},
    {"Exigir senha para imprimir o pedido: ", "imprimirpedidocomsenha", TTipo::SimNao},
    {"Permitir pedido com cheques de valor 0 (zero): ", "permite_cheques_zero", TTipo::SimNao},
    {"Dias tolerância de cliente com atraso: ", "dias_atraso_contas", TTipo::Texto},
    {"Reservar estoque ao salvar o pedido: ", "reservar_pedido_no_salvar", TTipo::SimNao},
    {"Auditar alterações de preços dos produtos: ", "auditar_alt_precos_produto", TTipo::SimNao},
    {"Observação padrão pra NF de saída: ", "obs_default_nf_saida", TTipo::Texto},
    {"Fazer backup ao sair do sistema: ", "lfazer_bck_aosair", TTipo::SimNao},
    {"Recalcular descontos ao mudar forma de pgto no pedido: ", "recalcdescaomudarformapgto_ped", TTipo::SimNao},
    {"Produto coringa: ", "produto_coringa", TTipo::Texto},
    {"Verificar política de preços: ", "verificarpoliticadeprecos", TTipo::SimNao},
    {"Usar senha para vendedor nos pedidos: ", "usarsenhaparavendedor", TTipo::SimNao},
    {"Re-calcular o desc. unitário no desc. global: ", "recalcdescunitnodescsubtotal", TTipo::SimNao},
    {"Considerar desconto total na NF de entrada: ", "considerardesctotalnotaent", TTipo::SimNao},
    {"Imprimir preço na etiqueta: ", "limprimeprecoetiqueta", TTipo::SimNao},
    {"Usar conta créedito: ", "usarcontacredito", TTipo::SimNao},
    {"Observação padrão OS cliente: ", "obs_os_cliente", TTipo::Texto},
    {"Controlar crédito por fatura: ", "controlarcreditoporfatura", TTipo::SimNao},
    {"Mostrar razão social na comanda: ", "exibirrazaosocialcomanda", TTipo::SimNao},
    {"Diretório dos schemas NFe: ", "pasta_schemas", TTipo::Texto},
};

// Indexed directly by modo_emissao_nfe, so the order is part of the meaning: 0 is "Normal", 2 is
// "SCAN", 7 the off-line NFC-e. New modes go at the end; inserting one in the middle would rename
// those after it.
const char* const ModosEmissao[] = {"Normal", "Contingência", "SCAN", "DPEC", "FSDA", "SVC_AN", "SVC_RS",
                                    "Contingência Off-line NFC-e"};

// Writes the electronic invoice settings. Environment, DANFE layout, emission mode and contingency
// time each have a wording for the unset or inactive state, which the plain column types can't
// express, so they are handled one by one.
void NFe(TTexto& T) {
    // Null must be tested first, because the comparison below takes everything other than "1" as
    // "2-Homologação". The trim lets a value padded with blanks still match.
    if (T.Nulo("ambiente"))
        T.Linha(QStringLiteral("Ambiente NFe: Não configurado"));
    else
        T.Linha(QStringLiteral("Ambiente NFe: ") + (T.Texto("ambiente").trimmed() == QStringLiteral("1")
                                                         ? QStringLiteral("1-Produção")
                                                         : QStringLiteral("2-Homologação")));
    // The row is a temporary that lasts until the call returns, which is enough because Coluna
    // writes its text at once and keeps no reference to it.
    T.Coluna({"UF Sefaz NFe: ", "uf", TTipo::Texto});
    T.Coluna({"Série NFe: ", "serie_nfe", TTipo::Texto});
    // Same pattern as the environment: null is named as not configured, "1" is portrait, and
    // whatever else is stored is reported as landscape.
    if (T.Nulo("forma_danfe"))
        T.Linha(QStringLiteral("Forma de impressão danfe NFe: Não configurado"));
    else
        T.Linha(QStringLiteral("Forma de impressão danfe NFe: ") +
                (T.Texto("forma_danfe").trimmed() == QStringLiteral("1") ? QStringLiteral("1-Retrato")
                                                                         : QStringLiteral("2-paisagem")));
    T.Coluna({"Gravar o XML da NFe em uma pasta local: ", "gravar_xml_ws", TTipo::SimNao});
    T.Coluna({"Pasta de gravação do XML da NFe: ", "pasta_xml_ws", TTipo::Texto});
    T.Coluna({"Emite NFe: ", "emite_nfe", TTipo::SimNao});
    // -1 stands for unset. Without the null test Numero would give 0 and an unset mode would be
    // reported as "Normal".
    const int modo = T.Nulo("modo_emissao_nfe") ? -1 : static_cast<int>(T.Numero("modo_emissao_nfe"));
    // The range test protects the array access: -1 or a number past the table, such as 8, is
    // written as "Não configurado" instead of reading outside the array.
    T.Linha(QStringLiteral("Modo de emissão de NFe: ") +
            (modo >= 0 && modo < int(std::size(ModosEmissao)) ? QString::fromUtf8(ModosEmissao[modo])
                                                                : QStringLiteral("Não configurado")));
    T.Coluna({"Frase contingência NFe: ", "frase_conting", TTipo::Texto});
    // Fetched as a field rather than as text because the date needs its own format. The pointer is
    // tested below, as the column may be absent.
    TField* dhCont = T.Campo("dh_cont");
    // Three outcomes: a mode above 0 with a time writes the time, a mode above 0 without one
    // leaves the label blank, and modes 0 (normal) and -1 (unset) say there is no contingency. A
    // time still stored from an earlier contingency is therefore not shown once the mode is back
    // to 0.
    if (modo > 0 && dhCont && !dhCont->IsNull())
        T.Linha(QStringLiteral("Data/hora que entrou em contingência NFe: ") +
                FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), dhCont->AsDateTime()));
    else if (modo > 0)
        T.Linha(QStringLiteral("Data/hora que entrou em contingência NFe: "));
    else
        T.Linha(QStringLiteral("Data/hora que entrou em contingência NFe: Não está em contingência"));
    // The mail and web service settings need no special wording. The mail password is the row that
    // uses Senha, so only its mask reaches the file.
    const TLinhaEmpresa resto[] = {
        {"Número de série de contingência NFe: ", "num_serie_conting", TTipo::Texto},
        {"Envia XML da NFe por e-mail: ", "enviar_xml_nfe_por_email", TTipo::SimNao},
        {"E-mail NFe: ", "email_nfe", TTipo::Texto},
        {"Nome amigável e-mail NFe: ", "nome_amigavel_email_nfe", TTipo::Texto},
        {"SMTP e-mail NFe: ", "smtpserver_nfe", TTipo::Texto},
        {"Requer conexão SSL e-mail NFe: ", "requer_ssl_nfe", TTipo::SimNao},
        {"Requer autenticação e-mail NFe: ", "requer_autenticacao_nfe", TTipo::SimNao},
        {"Senha e-mail NFe: ", "senhaemail_nfe", TTipo::Senha},
        {"Usuário e-mail NFe: ", "usuarioemail_nfe", TTipo::Texto},
        {"Porta SMTP e-mail NFe: ", "smtpserverport_nfe", TTipo::Texto},
        {"Número máximo de tentativas de comunicação com WS da sefaz: ", "nummaxtentativasws", TTipo::Texto},
        {"Intervalo entre consultas ao WS da sefaz (milissegundos): ", "intervaloentreconsultasws", TTipo::Texto},
    };
    for (const auto& l : resto) T.Coluna(l);
}

// Follows the NFe block and ends before the transparency law method. The two SIMPLES NACIONAL
// limits are money, and the credit rate uses the percentage form without a blank before the sign.
const TLinhaEmpresa ColunasAteLeiTransparencia[] = {
    {"Substituído tributário: ", "substituidotributario", TTipo::SimNao},
    {"Exporta dados para FORTES: ", "exporta_fortes", TTipo::SimNao},
    {"Tem opção de licitação: ", "ativar_licit", TTipo::SimNao},
    {"Gerar contas a receber por ADM cartão: ", "gerar_cr_adm_cartao", TTipo::SimNao},
    {"Registra comissões dos vendedores: ", "registrar_comissoes", TTipo::SimNao},
    {"Incluir serviçoes nas emissões de notas fiscais: ", "incluir_servicos_emi_nf", TTipo::SimNao},
    {"Faturamento anual SIMPLES NACIONAL: ", "fat_12_meses", TTipo::Dinheiro},
    {"Limite de isenção SIMPLES NACIONAL: ", "lim_isencao_sn", TTipo::Dinheiro},
    {"Aliquota de crédito SIMPLES NACIONAL: ", "aliq_cred_sn", TTipo::PercentualJunto},
    {"Imprime dados do cliente na comanda: ", "imp_dados_cli_comanda", TTipo::SimNao},
    {"Considerar fator de redução no frete: ", "considerarfatorredfrete", TTipo::SimNao},
    {"Pode lançar faturas para serviços: ", "tem_opcao_faturas_por_servicos", TTipo::SimNao},
    {"Permite consultar recebimento de convênio: ", "con_recebimentos_convenio", TTipo::SimNao},
    {"Imprime e-mail da empresa nos relatórios: ", "imprimir_email_nos_relatorios", TTipo::SimNao},
    {"Tipos de notas que incluem o IPI na base do ICMS: ", "tp_nf_incluir_ipi_bicms", TTipo::SimNao},
    {"Mostrar coluna do codigo do produto na emissão de NF: ", "mostrarcolcodprodutoeminotas", TTipo::SimNao},
};

// Follows the transparency law line and ends before the behaviour for repeated items. The freight
// legend jumps from 2 to 9 because it lists stored codes, not positions.
const TLinhaEmpresa ColunasAteComportamento[] = {
    {"Contador de geração do arquivo de estoque diário: ", "ult_atlz_estoq_id", TTipo::Texto},
    {"Exige CPF/CNPJ na emissão do cupom fiscal: ", "exigir_cpf_cnpj_no_cf", TTipo::SimNao},
    {"Limite de valor de compra para exigir CPF/CNPJ na emissão do cupom fiscal: ", "limite_min_cpf_cnpj_no_cf",
     TTipo::Dinheiro},
    {"Tipo de frete padrão: ", "tipo_frete_padrao", TTipo::Texto,
     {"  0 = Emitente", "  1 = Destinatário", "  2 = Conta de Terceiros", "  9 = Sem Frete"}},
    {"Mostrar referência na informação adicional do produto na NF: ", "colocar_refer_inf_ad_prod", TTipo::SimNao},
    {"Exige código FCI: ", "exigir_fci", TTipo::SimNao},
    {"Travar vendedor se ligado ao cliente no pedido: ", "travar_vdr_cliente", TTipo::SimNao},
    {"Permite cadastrar produtos com referência repetida: ", "permite_cad_ref_repet", TTipo::SimNao},
    {"Usa tabela de preços: ", "usa_tabela_precos", TTipo::SimNao},
    {"Preço AV automático no pedidos: ", "preco_av_auto", TTipo::SimNao},
    {"Manter compatibilidade preços: ", "compat_precos", TTipo::SimNao},
    {"Quantidade de dias de tolerância para avisar se o produto está com preço desatualizado: ",
     "dias_toleran_preco_prod_desat", TTipo::Texto},
    {"Categoria padrão nas vendas: ", "categoria_id_vendas", TTipo::Texto},
    {"Bloquear conta por atraso: ", "bloquearcontaautondiasatraso", TTipo::SimNao},
    {"Imprime caracteristicas do produto no orçamento: ", "imp_caract_prod_dav", TTipo::SimNao},
    {"Observações obrigatórias na NF: ", "obs_obrigatorias_nota", TTipo::Texto},
    {"Incluir IPI na base de ICMS: ", "inc_ipi_base_icms", TTipo::SimNao},
    {"Destacar impostos na NF vinculada: ", "dest_imp_nf_vinc", TTipo::SimNao},
};

// Ends before the customization code, whose legend is too long for a table row and is produced by
// a loop. The legend of the sort order lists the stored numbers 0 to 5 and has to follow any
// change in those numbers.
const TLinhaEmpresa ColunasAtePersonalizacao[] = {
    {"Tipo de ordenação dos itens no romaneio de separação: ", "tipo_ordem_rom_sep", TTipo::Texto,
     {"  0 = Codigo", "  1 = Descricao", "  2 = Referencia", "  3 = Localizacao", "  4 = Lancamento",
      "  5 = Fantasia"}},
    {"Permite fazer manutenção no estoque: ", "perm_manut_estoq", TTipo::SimNao},
    {"Mostra preços A e B: ", "exibir_precos_ab", TTipo::SimNao},
    {"Mostra preços atacado: ", "exibir_precos_atacado", TTipo::SimNao},
    {"Permite transferir estoque entre setores: ", "perm_transf_estoq_setores", TTipo::SimNao},
    {"Prazo de validade dos orçamentos: ", "prazo_validade_orc", TTipo::Texto},
    {"Código do agente de cobrança padrão dos boletos: ", "agente_cobranca_emissao_boleto", TTipo::Texto},
    {"Tem emissão de boletos: ", "tem_emissao_boleto", TTipo::SimNao},
    {"Observação padrão pra duplicata: ", "obs_default_duplicata", TTipo::Texto},
    {"Gerar código da classe e sub-classe automaticamente: ", "classe_subclasse_auto", TTipo::SimNao},
};

// Writes the whole company part. Tables and handwritten lines alternate here, and this sequence
// alone fixes where each block appears in the report.
void Empresa(TTexto& T) {
    InformacoesBasicas(T);
    for (const auto& l : ColunasAteModelos) T.Coluna(l);
    // Handwritten because the flag picks between two words instead of "Sim" and "Não". An unset
    // flag reads as false and gives "Código".
    T.Linha(QStringLiteral("Usar referência ou código: ") +
            (T.Booleano("lreferenciaoucodigo") ? QStringLiteral("Referência") : QStringLiteral("Código")));
    for (const auto& l : ColunasAteModeloPedido) T.Coluna(l);
    NFe(T);
    for (const auto& l : ColunasAteLeiTransparencia) T.Coluna(l);
    // Only "C" is reported as complete; an empty or null column, like any other letter, comes out
    // as "Parcial".
    T.Linha(QStringLiteral("Método de uso da lei da transparência: ") +
            (T.Texto("metodo_lei_transp").trimmed() == QStringLiteral("C") ? QStringLiteral("Completo")
                                                                          : QStringLiteral("Parcial")));
    for (const auto& l : ColunasAteComportamento) T.Coluna(l);
    // Trimmed once here, since three comparisons follow.
    const QString comportamento = T.Texto("comportamento_itens_ped").trimmed();
    const QString prefixo = QStringLiteral("Comportamento do pedido ao lançar um pedido que já foi lançado: ");
    // Only N, S and A are known. With another value, or none, no line is written at all, so here a
    // missing line means an unset or unknown setting.
    if (comportamento == QStringLiteral("N"))
        T.Linha(prefixo + QStringLiteral("N = Adiciona um novo item"));
    else if (comportamento == QStringLiteral("S"))
        T.Linha(prefixo + QStringLiteral("S = Soma a qtde existente com a nova"));
    else if (comportamento == QStringLiteral("A"))
        T.Linha(prefixo + QStringLiteral("A = Altera a qtde lancada pela nova"));
    for (const auto& l : ColunasAtePersonalizacao) T.Coluna(l);
    // The stored code comes first, then the list of codes as a legend. Code 0 is written by hand
    // because the loop below starts at 1.
    T.Coluna({"Código de personalização do cliente: ", "cod_cliente", TTipo::Texto});
    T.Linha(QStringLiteral("  0 = Padrao"));
    // The upper bound is fixed at 40 and is not taken from the list of names. A code of 41 would
    // still be shown as the company's value, but without a name in the legend until this bound is
    // raised.
    for (int codigo = 1; codigo <= 40; ++codigo)
        T.Linha(QStringLiteral("  %1 = %2").arg(codigo).arg(NomePersonalizacao(codigo)));
    T.Coluna({"Aplica desconto automatico de acordo com qtde de peças (marvesta): ", "desconto_por_pecas",
              TTipo::SimNao});
    // Inteiro writes a whole number even if the column holds decimals, and writes 0 when it is
    // unset.
    T.Coluna({"Quantidade de peças para aplicar o desconto (marvesta): ", "qtde_desconto_por_pecas", TTipo::Inteiro});
    T.Linha(QStringLiteral("Campos sem funcionalidade: "));
    // Only the column names are listed, indented by two blanks; their values are not read.
    for (const char* campo : CamposSemFuncionalidade) T.Linha(QStringLiteral("  ") + QString::fromLatin1(campo));
}

// A station line: its label and the setting as written.
struct TLinhaEstacao {
    const char* Rotulo;
    // Called when the line is written, not when the table is built, with the configuration passed
    // in at that moment. That lets getters of different return types share one table.
    std::function<QString(TLocalConfig&)> Valor;
    // Follows the same lifetime rule as the company rows: the strings' array lasts as long as the
    // table element, so the loop must go through the elements by reference.
    std::initializer_list<const char*> Legenda = {};
    bool LegendaDeImpressao = false;  // followed by the three print choices
};

// Gives the getter wrappers below the same "Sim" and "Não" as the company part.
QString SimNao(bool Valor) { return TTexto::SimNao(Valor); }
QString Num(int Valor) { return QString::number(Valor); }

// Writes the settings of this workstation after the company part, into the same collector. They
// come from the local configuration and not from the dataset, so none of the column readers is
// used here.
void Estacao(TTexto& T, TLocalConfig& L) {
    using C = TLocalConfig;
    // Takes a member function that returns a printer object and yields a reader of that printer's
    // default name. The auto parameter spares naming the printer's type, which the other three
    // helpers do for their plain return types.
    const auto nomeImp = [](auto Objeto) {
        return [Objeto](C& c) { return (c.*Objeto)().GetNomeImpPadrao(); };
    };
    // Each helper accepts only const getters of one return type, so a getter wrapped in the wrong
    // one, such as a text getter in sn, fails to compile instead of printing nonsense.
    const auto sn = [](bool (C::*Getter)() const) { return [Getter](C& c) { return SimNao((c.*Getter)()); }; };
    const auto txt = [](QString (C::*Getter)() const) { return [Getter](C& c) { return (c.*Getter)(); }; };
    const auto num = [](int (C::*Getter)() const) { return [Getter](C& c) { return Num((c.*Getter)()); }; };

    T.Linha(QStringLiteral("Configurações Locais"));
    // Built anew on each call and written from top to bottom. A label may hold the start of the
    // value: the ECF port's label ends in "COM", so port 3 is written as "COM3". Rows that set the
    // print flag need an empty {} before it, because the legend comes first in the struct.
    const TLinhaEstacao linhas[] = {
        {"Codigo estação: ", num(&C::GetIdEstacao)},
        {"Nome do servidor de banco de dados: ", txt(&C::GetServerName)},
        {"Nome do banco de dados: ", txt(&C::GetBancoDados)},
        {"Modo stand-alone ativo: ", sn(&C::GetModoStandAlone)},
        {"Permite usar sistema com versão diferente do banco de dados: ", sn(&C::GetPermiteVersaoDiferente)},
        {"Parametros da transação: ", txt(&C::GetTransactionParams)},
        {"Nível do log do sistema: ", num(&C::GetLogLevel)},
        {"Código do banco padrão: ", txt(&C::GetBancoPadrao)},
        {"Código da categoria padrão: ", num(&C::GetCategoriaPadrao)},
        {"Código da situação padrão: ", num(&C::GetSituacaoPadrao)},
        {"Vende items com 3 casas decimais na quantidade : ", sn(&C::GetVenderItemCom3DecimaisQtde)},
        {"Muda o atalho de pesquisa de produto do F3 para o F1: ", sn(&C::GetUsarF1PraConsultaProduto)},
        {"Painel favoritos visível no módulo de faturamento: ", sn(&C::GetPainelFavoritosVisivel)},
        {"Visualiza o ramaneio de separação antes de imprimir: ", sn(&C::GetVisualizarRomaneioSeparacao)},
        {"Imprime o código do cliente no recibo: ", sn(&C::GetImprimirCodClienteRecibo)},
        {"Campo padrão de pesquisa do produto: ", num(&C::GetIndiceCampoPesquisaProduto),
         {"  -1 = Lembrar último campo", "  0 = Código", "  1 = Descrição", "  2 = Código de  Barras",
          "  3 = Referência", "  4 = Observação", "  5 = Fornecedor", "  6 = Fabricante", "  7 = Unidade"}},
        {"Avisar item repetido no pedido: ", sn(&C::GetAvisarItemRepetidoNoPedido)},
        {"Tipo de atualização de preço do produto na nota de entrada: ", txt(&C::GetTipoAtlzPrecoDefault),
         {"  D = Preço digitado", "  M = Preço de custo médio"}},
        {"Valida inscrição estadual: ", sn(&C::GetValidarIE)},
        {"Manter cursor no último item no pedido: ", sn(&C::GetManterCursorNoUltItemPed)},
        {"Lança histórico da nota automaticamente: ", sn(&C::GetLanHistNotaAuto)},
        {"Abre a gaveta de valores ao concluir a venda: ", sn(&C::GetAbrirGaveta)},
        {"Agrupa os produtos no pedido: ", sn(&C::GetAgrupaProdAuto)},
        {"Avisa se a referencia ja existe em outro produto: ", sn(&C::GetAvisarReferenciaRepetida)},
        {"Calcula o acrescimo financeiro no pedido com regra de juros composto: ", sn(&C::GetCalcularJurosComposto)},
        {"Ler codigo de barras da balanca pelo peso: ", sn(&C::GetCodBarrasBalancaPeso)},
        {"Usa desdobramento das parcelas CR no formato numerico: ", sn(&C::GetDesdobramentoNumerico)},
        {"Entrega em domicilio: ", sn(&C::GetEntregaDomicilio)},
        {"Faz backup do sistema ao sair: ", sn(&C::GetFazerBackupAoSair)},
        {"Imprime romaneio matricial com fonte comprimida: ", sn(&C::GetFonteComprimida)},
        {"Gera autenticação no caixa: ", sn(&C::GetGerarAutenticacaoCaixa)},
        {"Gera autenticação no quindora ao baixar titulo: ", sn(&C::GetGerarAutenticacaoQuindora)},
        {"Informar o numero do pedido ao finalizar: ", sn(&C::GetInformarNumPedAoConcluir)},
        {"Quantidade de decimais no preço NF entrada: ", num(&C::GetDigitosPreco)},
        {"Imprime observação no CP/CR: ", sn(&C::GetObsCpCrParaContas)},
        {"Observação padrão do recibo: ", txt(&C::GetObservacaoPadraoRecibo)},
        {"Indice no ECF do relatório dos DAVs emitidos : ", num(&C::GetIndiceRelDAVsEmitidos)},
        {"Indice no ECF do relatório de parametros de configuração : ", num(&C::GetIndiceRelParamConfig)},
        {"Indice no ECF do relatório de meios de pagamento : ", num(&C::GetIndiceRelMeiosPgto)},
        {"Indice no ECF do relatório de identificação do PAF-ECF : ", num(&C::GetIndiceRelIdentPAFECF)},
        {"Indice no ECF do relatório de comprovantes do TEF : ", num(&C::GetIndiceRGComprovanteTEF)},
        {"Local de armazenamento do certificado: ", num(&C::GetCertificadoCurrentUser)},
        {"Número de série do certificado: ", txt(&C::GetNumSerieCertificado)},
        {"Visualizar DANFE antes de imprimir: ", sn(&C::GetVisualizarDANFE)},
        {"Quantidade de cópias do DANFE ao imprimir ", num(&C::GetQtdeCopiasDANFE)},
        {"Diretório onde está localizado o UNIDANFE: ", txt(&C::GetPastaUniDANFE)},
        {"Diretório onde está localizado os SCHEMAS XML: ", txt(&C::GetPastaSchemasNFe)},
        {"Pede preço unitário no lançamento de NF de entrada: ", sn(&C::GetPedePrecoNFEntPC)},
        {"Usar balanca: ", sn(&C::GetUsarBalanca)},
        {"Porta de comunicação com a balança: ", txt(&C::GetPortaBalanca)},
        {"Porta de comunicação com o ECF: COM", num(&C::GetPortaECF)},
        {"Preço padrão na troca (pedido): ", num(&C::GetPrecoPadraoTroca),
         {"  0 = A vista / Varejo", "  1 = A vista / Atacado"}},
        {"Quantidade de linhas a avançar no cupom: ", num(&C::GetLinhasAvancar)},
        {"Reduzir o valor da NF na emissão: ", sn(&C::GetReduzirValorNFCx)},
        {"Tipo de impressora na impressao de titulos é jato de tinta: ", sn(&C::GetTipoImpressoraJatoTinta)},
        {"Usar código de barras pra vender: ", sn(&C::GetUsarCodBarras)},
        {"Usar mini teclado: ", sn(&C::GetUsarMiniTeclado)},
        {"Valor padrão para abertura do caixa: ", txt(&C::GetValorAberturaCx)},
        {"Impressora de boletos: ", nomeImp(&C::ImpressoraBloquetos)},
        {"Impressora de comandas: ", nomeImp(&C::ImpressoraComandas)},
        {"Impressora de etiqueta de codigo de barras: ", nomeImp(&C::ImpressoraEtiquetaCodBarra)},
        {"Impressora de notas fiscais: ", nomeImp(&C::ImpressoraNotaFiscal)},
        {"Impressora de orçamentos: ", nomeImp(&C::ImpressoraOrcamento)},
        {"Impressora de DAV: ", nomeImp(&C::ImpressoraDAV)},
        {"Impressora de PV: ", nomeImp(&C::ImpressoraPreVenda)},
        {"Impressora de service orçamentos: ", nomeImp(&C::ImpressoraServiceOrcamentos)},
        {"Impressora de service ordem de serviços: ", nomeImp(&C::ImpressoraServiceOS)},
        {"Impressora de relatórios: ", nomeImp(&C::ImpressoraRelatorios)},
        {"Impressora de romaneio de separação: ", nomeImp(&C::ImpressoraRomaneioSep)},
        {"Imprime boletos automaticamente ao concluir venda: ", sn(&C::GetImprimirBoletosAuto)},
        {"Imprime duplicatas automaticamente ao concluir venda: ", sn(&C::GetImprimirDuplicatasAuto)},
        {"Imprime duplicatas no caixa: ", sn(&C::GetImprimirDuplicatasNoCx)},
        {"Imprime fatura ao finalizar: ", num(&C::GetImpFaturaFinalizar), {}, true},
        {"Imprime fatura ao salvar: ", num(&C::GetImpFaturaSalvar), {}, true},
        {"Imprime pedido ao finalizar: ", num(&C::GetImpPedFinalizar), {}, true},
        {"Imprime pedido ao salvar: ", num(&C::GetImpPedSalvar), {}, true},
        {"Imprime orçamento ao salvar: ", num(&C::GetImpOrcSalvar), {}, true},
        {"Imprime romaneio ao salvar: ", num(&C::GetImprimirRomaneioAoFinalizar), {}, true},
        {"Diretório de armazenamento do backup: ", txt(&C::GetPastaBackup)},
        {"Diretório de armazenamento do backup do contas a receber (pimbra): ", txt(&C::GetDiretorioBackupCR)},
        {"Intervalo em minutos para realizar o backup do contas a receber (pimbra): ", num(&C::GetIntervaloBackupCR)},
        {"Diretório de armazenamento do arquivo de exportacao para balança: ", txt(&C::GetDiretorioBalancaPrix5)},
        {"Diretório de armazenamento do arquivo de contagem de balanço: ", txt(&C::GetDiretorioBalanco)},
        {"Diretório de localização do arquivo auxiliar PAF: ", txt(&C::GetArquivoAuxiliarPAF)},
        {"Posição inicial do codigo do produto no codigo de barras da balança: ",
         num(&C::GetCodigoBarraInicioCodProd)},
        {"Posição inicial do preço do produto no codigo de barras da balança: ", num(&C::GetCodigoBarraInicioPreco)},
        {"Qtde de caracteres do preço do produto no codigo de barras da balança: ", num(&C::GetCodigoBarraTamPreco)},
        {"Imprime o codigo de barras na etiqueta: ", sn(&C::GetImprimeBarrasEtiqueta)},
        {"Imprime o preço na etiqueta: ", sn(&C::GetImprimePrecoEtiqueta)},
        {"Tipo de codigo a ser impressora na etiqueta: ", num(&C::GetTipoCodigoEtiqueta),
         {"  0 = Código", "  1 = Código de barras"}},
        {"Tipo de nome a ser impressora na etiqueta: ", num(&C::GetTipoNomeEmpresaEtiqueta),
         {"  0 = Fantasia", "  1 = Razão social"}},
    };
    // By reference, which avoids copying the std::function held in each row.
    for (const TLinhaEstacao& l : linhas) {
        // The value is joined to the label with no blank added, as in TTexto::Coluna.
        T.Linha(QString::fromUtf8(l.Rotulo) + l.Valor(L));
        T.Legenda(l.Legenda);
        // Comes after the row's own legend, so a row that had both would print its own lines
        // first. The rows that set the flag at present have an empty legend.
        if (l.LegendaDeImpressao)
            for (const char* legenda : LegendaImpressao) T.Linha(QString::fromUtf8(legenda));
    }

    // Writes a title and four indented margins. All four are doubles, so the compiler can't notice
    // a swapped pair: callers must keep the order bottom, top, right, left.
    const auto margens = [&T](const QString& Titulo, double Inferior, double Superior, double Direita,
                              double Esquerda) {
        T.Linha(Titulo);
        T.Linha(Format(QStringLiteral("  Posição inferior (Botton): %.2f"), {Inferior}));
        T.Linha(Format(QStringLiteral("  Posição superior (Top): %.2f"), {Superior}));
        T.Linha(Format(QStringLiteral("  Posição direita (Right): %.2f"), {Direita}));
        T.Linha(Format(QStringLiteral("  Posição esquerda (Left): %.2f"), {Esquerda}));
    };
    margens(QStringLiteral("Configurações de impressão de etiquetas"), L.GetEtiquetaBotton(), L.GetEtiquetaTop(),
            L.GetEtiquetaRight(), L.GetEtiquetaLeft());
    // Same layout as the block above, with the separate margins of the labels for computer cases;
    // only the title distinguishes the two in the report.
    margens(QStringLiteral("Configurações de impressão de etiquetas do conteúdo do gabinete/CPU (informática)"),
            L.GetEtiquetaCPUBotton(), L.GetEtiquetaCPUTop(), L.GetEtiquetaCPURight(), L.GetEtiquetaCPULeft());

    // These settings are still read from the configuration and listed, but under their own
    // heading, so a reader doesn't take them for active ones. The getters return different types,
    // hence the separate conversions.
    T.Linha(QStringLiteral("Configurações Obsoletas"));
    T.Linha(QStringLiteral("Máscara para formatar a qtde na NF1: ") + L.GetCNFQtdFormat());
    T.Linha(QStringLiteral("Diretório remoto do banco de dados do quindora: ") + L.GetHostPathDatabase());
    T.Linha(QStringLiteral("Imprime romaneio de saida: ") + Num(L.GetImprimirRomaneioSaida()));
    T.Linha(QStringLiteral("Ocultar linhas de serviços extra: ") + SimNao(L.GetOcultarLinhasDeServicosExtras()));
}

}  // namespace uRelConfigSistema_impl

// Arquivo is an output: whatever the caller passes in is replaced by the full path of the report.
// It is set before any query runs, so it already holds the path if an exception leaves this
// method.
void TRelConfigSistema::GerarRelatorioConfiguracao(QString& Arquivo) {
    using namespace uRelConfigSistema_impl;
    Arquivo = PastaDoPrograma() + QStringLiteral("rel_config_sistema.txt");

    // The current company's row: with several companies the first row the
    // database returns would describe another company.
    const QString empresa = DadosEmpresaAtual().Codigo;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // Without a current company there is nothing to filter by, so the query falls back to the
    // whole table and the report describes the row the dataset stands on after opening.
    q->GetSQL().SetText(empresa.isEmpty() ? QStringLiteral("select * from tabparam")
                                          : QStringLiteral("select * from tabparam where acodempresa = :acodempresa"));
    // Must follow the same condition as the SQL above, because the parameter exists only in the
    // filtered text. Passing the code as a parameter also keeps quotes in it from breaking the
    // statement.
    if (!empresa.isEmpty()) q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    q->Open();
    IConsultaPtr numeros = ConsultaFactory->NovaConsulta();
    numeros->GetSQL().SetText(QStringLiteral("select * from ultimos_numeros"));
    numeros->Open();

    // Refers to the dataset owned by q, so q has to stay open and in scope until the company part
    // is written.
    TTexto texto(*q->GetDataSet());
    // The company part comes first and the station part second; both append to the same text, so
    // swapping the calls swaps the halves of the report.
    Empresa(texto);
    Estacao(texto, GetLocalConfig());

    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening,
    // writing or committing fails, a report from an earlier run remains as it was.
    QSaveFile f(Arquivo);
    // The steps run in this order and stop at the first failure: open, then write, which returns a
    // negative number on error, then commit. The text is encoded in Windows-1252 as a whole, after
    // it has been joined. All three failures end in the same exception, with the reason taken from
    // the file object.
    if (!f.open(QIODevice::WriteOnly) || f.write(Cp1252::Encode(texto.Juntar() + QStringLiteral("\r\n"))) < 0 ||
        !f.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(Arquivo, f.errorString()));
}
