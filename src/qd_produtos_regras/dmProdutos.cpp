/*
 * Puts editing rules on a product record and writes down what was changed in it. Opening qryDados
 * leads to PrepararCampos, which gives the fields labels and validators; starting an edit takes a
 * snapshot of the row, and posting compares the two, sending differences to an event log and to
 * produtos_historico. The RMA stock methods stay outside that path: they update produtos by direct
 * SQL and leave no such trail. The derived classes at the end choose another stock strategy or
 * keep a units object on the current product. Snapshot and flag live in the object, so an instance
 * follows one edit at a time.
 */
#include "dmProdutos.h"

#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uVarConst.h>

#include <SysUtils.h>
#include <Variants.h>

#include <QHash>

#include <cmath>

TProdutos* Produtos = nullptr;

namespace dmProdutos_impl {

// PrepararCampos puts these labels on whichever of the fields the query returns.
// RegistrarAlteracoes takes DisplayLabel for its event texts, so rewording a label also rewords
// the log.
const struct {
    const char* Campo;
    const char* Rotulo;
} Rotulos[] = {
    {"ACODPRODUTO", "Código"},
    {"ADESCRICAO", "Descrição"},
    {"ALOCALIZACAO", "Localização"},
    {"ACLASSE", "Cód Grupo"},
    {"ASUBCLASSE", "Cód. Subgrupo"},
    {"ICODFORN", "Fornecedor"},
    {"AUNIDADE", "Unidade"},
    {"AOBSERVACAO", "Observação"},
    {"NPRECOCUSTO", "Preço Custo"},
    {"NPRECOCOMPRA", "Preço Compra"},
    {"NPRECOVENDALIQ", "Preço Venda Líq."},
    {"NPRECOVENDA", "Preço Venda"},
    {"NPRECOSUGERIDO", "Preço Sugerido"},
    {"NPRECOCONTABIL", "Preço Contábil"},
    {"NICMSCOMPRA", "ICMS Compra"},
    {"NICMSVENDA", "ICMS Venda"},
    {"NIPI", "IPI"},
    {"NFRETE", "Frete"},
    {"NDESPESASACESSORIAS", "Desp. Acessórias"},
    {"NLUCRO", "Perc. Lucro"},
    {"NISS", "Perc. ISS"},
    {"NSEGURO", "Perc. Seguro"},
    {"ASITUACAOTRIB", "Sit. Tributária"},
    {"NCOMISVEND", "Comiss. Vendedor"},
    {"NOUTROS", "Desconto"},
    {"LSAINALISTADEPRECOS", "Sai na Lista de Preço"},
    {"GFOTOPRODUTO", "Foto Produto"},
    {"ACODBARRAS", "Cod. Barras"},
    {"APOSICAOALIQUOTA", "Posição Aliq."},
    {"APOSICAOALIQUOTAISS", "Posição Aliq. ISS"},
    {"ALEGENDAALIQUOTA", "Legenda Aliquota"},
    {"LPESAVEL", "Pesável"},
    {"LINATIVO", "Inativo"},
    {"NESTOQINICIAL", "Estoque Inicial"},
    {"NESTOQUEMIN", "Estoque Minimo"},
    {"NESTOQUEMAX", "Estoque  Máximo"},
    {"NPONTORESSUP", "Ponto Ressup."},
    {"DULTIMACOMPRA", "Data Ultima Compra"},
    {"DULTIMAVENDA", "Data Ultima Venda"},
    {"NQTDEPEND", "Qtde Pendente"},
    {"NQTDEULTCOMPRA", "Qtde Ultima Compra"},
    {"DENCERRAMENTO", "Data Encerramento"},
    {"NFATORREDUCAO", "Fator de Redução"},
    {"TIPOPRODUTO", "Tipo Produto"},
    {"ACODEMPRESA", "Codigo da Empresa"},
    {"NPRECOATACADO", "Preco Atacado"},
    {"NQTDEATACADO", "Qtde Atacado"},
    {"FABRICANTE_ID", "Fabricante"},
    {"UPDATED", "Modificado(Updated)"},
    {"CLASS_ABC", "Classe ABC"},
    {"LCONSIMPFED", "Considerar Imp. Federal"},
    {"NPRECO_A", "Preco de Venda A"},
    {"NPRECO_B", "Preco de Venda B"},
    {"DULT_ATLZ", "Data Atualização"},
    {"GARANTIA", "Garantia"},
    {"NOBS_NOTA", "Observ. NF"},
    {"NPRECOCOMPRA_NF", "Preco de Compra NF"},
    {"AEMBALAGEM", "Embalagem"},
    {"NFATORREDUCAO_COMPRA", "Fator Redução Compra"},
    {"LBALANCO", "Em Balanço"},
    {"NPRECOVENDAUND2", "Preco de Venda Und2"},
    {"NESTOQATUAL", "Estoque Atual"},
    {"NESTOQRESERV", "Estoque Reservado"},
    {"NAGREGADO", "Agregado"},
    {"CLASS_FISCAL", "Classificação Fiscal"},
    {"AOBS_COMPLEMENTAR", "Observ. Comple."},
    {"ADESCRICAO_FISCAL", "Descrição Fiscal"},
    {"AREFERENCIA", "Referência"},
    {"DCADASTRO", "Data Cadastro"},
    {"NPRECOATACADO_AV", "Pr. Atacado AV"},
    {"NPRECOATACADO_AP", "Pr. Atacado AP"},
    {"NLUCRO2", "Lucro 2"},
    {"NPRECOCOMPRA_NF_IPI", "Pr. Compra NF IPI"},
    {"NPRECOTRANSF", "Pr. Transferência"},
};

const char* const CamposPercentuais[] = {"nicmscompra", "nicmsvenda", "nipi",      "niss",
                                         "nseguro",     "ncomisvend", "noutros",   "npercicmsfrete"};
// A field holds a single OnValidate, and this list is applied after CamposPercentuais: a name put
// in both would keep just ValidarValor.
const char* const CamposNaoNegativos[] = {
    "nprecocompra", "nprecocompra_nf",  "nprecocontabil",   "base_calculo_preco", "nprecocusto", "nprecosugerido",
    "nprecovenda",  "nprecovendaliq",   "npreco_a",         "npreco_b",           "nprecoatacado_ap",
    "nprecoatacado_av", "nprecoatacado", "nqtdeatacado",    "nestoquemin",        "nestoquemax", "npontoressup"};

// This list and the two below decide how RegistrarAlteracoes records a field. Names must be in
// lower case, as the field name is lowered before the search, and prices are tested before
// percentages.
const char* const ListaPrecos =
    "base_calculo_preco,nprecocompra_nf_ipi,nprecosugerido,nprecocusto,nprecocompra,nprecovendaliq,nprecovenda,"
    "nprecocompra_nf,nprecocontabil,npreco_a,npreco_b,nprecoatacado_ap,nprecoatacado_av";
const char* const ListaPercentuais =
    "nlucro,nlucro_vv,nlucro_a,nlucro_b,nipi_venda,npercicmsfrete,noutros,ncomisvend,nseguro,niss,"
    "ndespesasacessorias,nfrete,nipi,nicmsvenda,nicmscompra,nfatorreducao,nfatorreducao_compra,npeso_bruto,npeso_liq";
// Stock limits such as nestoquemin sit here although they are numbers, so a change to 0 is
// recorded for them, which the numeric branch would skip.
const char* const ListaTextos =
    "aobservacao,aobs_complementar,aobs_trib,adescricao,areferencia,adescricao_fiscal,gfotoproduto,"
    "referencias_adicionais,cod_fortes,acodbarras,alocalizacao,aembalagem,genero,num_fci,nestoquemin,nestoquemax,"
    "npontoressup";

// The legacy containment test: Texto occurs anywhere in Lista.
bool NaLista(const QString& Texto, const char* Lista) {
    // Any string contains the empty one, so without this test a blank name would count as listed.
    return !Texto.isEmpty() && QString::fromLatin1(Lista).contains(Texto);
}

// Blank text counts as no value, but the number 0 does not, since its text is not blank.
bool SemValor(const QVariant& V) { return V.isNull() || !V.isValid() || VarToStr(V).trimmed().isEmpty(); }

// Stricter than SemValor about what is empty: a blank string is returned as it is, and just null
// or invalid becomes Vazio.
QString TextoOuVazio(const QVariant& V) { return (V.isNull() || !V.isValid()) ? QStringLiteral("Vazio") : VarToStr(V); }

// Codes are trimmed first, so a 4 with spaces around it gives "4 - Consumo"; a blank or unlisted
// code gives "Não informado".
QString NomeCurtoTipo(const QString& Codigo) {
    static const QHash<QString, const char*> nomes{
        {QStringLiteral("1"), "1 - Mercadoria"},
        {QStringLiteral("2"), "2 - Serviço c/ incidência de ICMS"},
        {QStringLiteral("3"), "3 - Serviço s/ incidência de ICMS"},
        {QStringLiteral("4"), "4 - Consumo"},
        {QStringLiteral("5"), "5 - Imobilizado"},
        {QStringLiteral("6"), "6 - Outros"},
        {QStringLiteral("7"), "7 - Mercadoria c/ incidência de IPI"},
        {QStringLiteral("8"), "8 - Mercadoria de Informática"}};
    return QString::fromUtf8(nomes.value(Codigo.trimmed(), "Não informado"));
}

bool PodeAcessar(const char* Chave) {
    return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QLatin1String(Chave));
}

int CodigoUsuario() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }

QString Observacao(const QString& Anterior, const QString& Atual) {
    return Format(QStringLiteral("Valor anterior: %s, atual: %s"), {Anterior, Atual});
}

}  // namespace dmProdutos_impl

using namespace dmProdutos_impl;

// Construir runs in the body, when the base is already built and qryDados can have its events
// hooked. The shorter constructor delegates here, so the hooks are set once.
TProdutos::TProdutos(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico)
    : TBaseProdutos(Owner, Ctx, VerificarEstoqueNaReserva, TipoHistorico) {
    Construir();
}

TProdutos::TProdutos(QObject* Owner, bool VerificarEstoqueNaReserva, Byte TipoHistorico)
    : TProdutos(Owner, TDBContext::Compartilhado(), VerificarEstoqueNaReserva, TipoHistorico) {}

// Closes the query while this object is still whole, then drops the BeforeEdit handler, which
// captures this and writes to ValoresAnteriores, a member already gone when the base destructor
// runs.
TProdutos::~TProdutos() {
    qryDados.Close();
    qryDados.BeforeEdit = nullptr;
}

void TProdutos::Construir() {
    // The handler already in place is copied before being replaced, and is called first on each
    // opening; without the copy whatever it does would be lost.
    auto aposAbrir = qryDados.AfterOpen;
    qryDados.AfterOpen = [this, aposAbrir](TDataSet& D) {
        if (aposAbrir) aposAbrir(D);
        PrepararCampos(D);
    };
    qryDados.BeforeEdit = [this](TDataSet& D) { GuardarValoresAnteriores(D); };
    RegistroEventos = std::make_unique<TSysEventLogger>(*Ctx.Database, *Ctx.Transaction);
}

// FindField returns null for a column the query does not bring, so the lists may name more fields
// than are present. It ignores case, so names in upper and lower case both work.
void TProdutos::PrepararCampos(TDataSet& DataSet) {
    for (const auto& r : Rotulos)
        if (TField* f = DataSet.FindField(QLatin1String(r.Campo))) f->SetDisplayLabel(QString::fromUtf8(r.Rotulo));
    for (const char* c : CamposPercentuais)
        if (TField* f = DataSet.FindField(QLatin1String(c))) f->OnValidate = TValidadorCampos::ValidarPercentual;
    for (const char* c : CamposNaoNegativos)
        if (TField* f = DataSet.FindField(QLatin1String(c))) f->OnValidate = TValidadorCampos::ValidarValor;
    if (TField* f = DataSet.FindField(QStringLiteral("ALOCALIZACAO"))) f->OnValidate = TValidadorCampos::ValidarLocalizacao;
    if (TField* f = DataSet.FindField(QStringLiteral("AREFERENCIA"))) f->OnValidate = TValidadorCampos::ValidarReferencia;
    for (const char* c : {"ADESCRICAO", "AUNIDADE", "ACODBARRAS", "ADESCRICAO_FISCAL"})
        if (TField* f = DataSet.FindField(QLatin1String(c))) f->OnValidate = [this](TField& F) { ValidateCamposIdent(F); };
    if (TField* f = DataSet.FindField(QStringLiteral("TIPOPRODUTO")))
        f->OnValidate = [this](TField& F) { ValidarAlteracaoTipoProduto(F); };
}

// ---- Rights ------------------------------------------------------------------------------

void TProdutos::ValidateCamposIdent(TField& Campo) {
    // An empty barcode takes the product's own code when the row is saved:
    // that names nothing new, and whoever only gives the product its stock
    // or price would otherwise be refused for a field he never touched.
    if (Campo.FieldName().compare(QLatin1String("ACODBARRAS"), Qt::CaseInsensitive) == 0 &&
        VarToStr(Campo.OldValue()).trimmed().isEmpty() &&
        Campo.AsString().trimmed() == FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed())
        return;
    // Holds for existing rows; while a product is being inserted these fields are free. The
    // exception leaves OnValidate, so the refused value is not stored in the field.
    if (qryDados.State() == dsEdit && !PodeAcessar("ALTER_IDENT_PRD"))
        throw ESecurityError(QStringLiteral(
            "Acesso negado.\r\nPara alterar esse campo você precisa da permissão de alteração da identidade do "
            "produto.\r\nAo fechar esta janela, pressione <ESC> para continuar"));
}

void TProdutos::ValidarAlteracaoTipoProduto(TField&) {
    // Applies to edits, not to inserts, and to runs with a user: code 0, which CodigoUsuario gives
    // when nobody is logged in, does not need the right.
    if (qryDados.State() == dsEdit && CodigoUsuario() != 0 && !PodeAcessar("ALT_TP_PROD"))
        throw ESecurityError(QStringLiteral("Acesso negado.\r\nA alteração deste campo poderia trazer problemas ao "
                                            "estoque.\r\nAo fechar esta janela, pressione <ESC> para continuar"));
}

// ---- RMA stock ------------------------------------------------------------------------------

double TProdutos::GetEstoqueRMA() {
    // A service answers 0 before any lookup. Otherwise the balance is read from produtos and not
    // from qryDados, whose row may be older than the direct updates below.
    if (EhServico()) return 0;
    GarantirEncontrado();
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select nestoq_rma from produtos\nwhere (acodempresa = :acodempresa) and\n"
                                       "\t(acodproduto = :acodproduto)"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(GetCodProduto());
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields()[0].AsFloat();
}

// Takes Quant out of the RMA stock. Test and subtraction are one statement, so there is no gap
// between reading the balance and writing it. With 5 in stock, taking 5 leaves 0, while taking 8
// matches no row and raises.
void TProdutos::BaixarEstoqueRMA(const QString& Codigo, double Quant) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("update produtos set\n nestoq_rma = nestoq_rma - :quant\n"
                                       "where (acodempresa = :acodempresa)\n and (acodproduto = :acodproduto)\n"
                                       " and (nestoq_rma >= :quant)"));
    q->ParamByName(QStringLiteral("quant")).SetAsFloat(Quant);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
    q->Execute();
    // No row touched can mean a short balance or a product not found in this company; the update
    // cannot tell them apart, hence the double wording.
    if (q->RowsAffected() <= 0)
        throw Exception(Format(QStringLiteral("Não foi possível baixar reservas na quantidade solicitada do produto %s "
                                              "porque não há quantidade suficiente no estoque rma ou o registro não "
                                              "foi encontrado"),
                               {Codigo}));
}

// Adds a signed Quant. An increase just needs the product to exist; a decrease also needs a result
// that is not negative: with 3 in stock, -3 leaves 0, and -5 matches no row and raises.
void TProdutos::MovimentarEstoqueRMA(const QString& Codigo, double Quant) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("update produtos set\n nestoq_rma = nestoq_rma + :quant\n"
                                       "where (acodempresa = :acodempresa) and\n(acodproduto = :acodproduto)") +
                        (Quant < 0 ? QStringLiteral("\n and (nestoq_rma + :quant >= 0)") : QString()));
    q->ParamByName(QStringLiteral("quant")).SetAsFloat(Quant);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
    q->Execute();
    if (q->RowsAffected() <= 0)
        throw Exception(Format(QStringLiteral("Não foi possível reservar a quantidade solicitada do produto %s porque "
                                              "não há quantidade suficiente no estoque ou o registro não foi "
                                              "encontrado"),
                               {Codigo}));
}

void TProdutos::ValidarInicializacaoEstoque() {
    TBaseProdutos::ValidarInicializacaoEstoque();
    // The tolerance takes floating point leftovers for zero: 0.000004 passes, 0.001 stops. Because
    // of the absolute value a negative balance stops too.
    if (std::abs(GetEstoqueRMA()) >= 0.00001)
        throw EOperacaoInvalida(QStringLiteral("Não é possível inicializar o estoque de um produto que tenha produtos "
                                               "no RMA.\rReveja a situacao do RMA e tente novamente"));
}

// ---- Change audit ------------------------------------------------------------------------------

void TProdutos::GuardarValoresAnteriores(TDataSet& DataSet) {
    // Values are kept by position, so RegistrarAlteracoes relies on the fields having the same
    // order at the post as here.
    ValoresAnteriores.clear();
    for (int i = 0; i < DataSet.FieldCount(); ++i) ValoresAnteriores << DataSet.Fields()[i].Value();
    // Inserting a row does not go through BeforeEdit, so the flag stays false and a new product
    // produces no change records.
    AlteracaoEmCurso = true;
}

// The comparison reads the row just posted, so it runs before the base handler. The flag is then
// lowered, so that a later post without an edit is not compared with this snapshot.
void TProdutos::qryDadosAfterPost(TDataSet& DataSet) {
    if (AlteracaoEmCurso) RegistrarAlteracoes();
    AlteracaoEmCurso = false;
    TBaseProdutos::qryDadosAfterPost(DataSet);
}

// A delete with no edit begun has no snapshot to compare and logs nothing here.
void TProdutos::qryDadosAfterDelete(TDataSet& DataSet) {
    if (AlteracaoEmCurso) RegistrarAlteracoes();
    AlteracaoEmCurso = false;
    TBaseProdutos::qryDadosAfterDelete(DataSet);
}

// Without this, a cancelled edit would leave the flag up and the next inserted product would be
// compared with the old one.
void TProdutos::qryDadosAfterCancel(TDataSet& DataSet) {
    AlteracaoEmCurso = false;
    TBaseProdutos::qryDadosAfterCancel(DataSet);
}

// Returns the first column of Sql for a code, trimmed. A blank code runs no query; it and a code
// not found both give an empty text.
QString TProdutos::LerDescricao(const QString& Sql, const QString& Parametro, const QVariant& Codigo) {
    if (SemValor(Codigo)) return {};
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(Sql);
    q->ParamByName(Parametro).SetValue(Codigo);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

// Writes one row of produtos_historico if the configuration asks for price auditing; the caller's
// event log does not depend on that setting. VrAnterior serves prices and percentages, while the
// other changes pass 0 and put both values in Obs.
void TProdutos::GravarHistorico(const QString& Campo, double VrAnterior, const QVariant& Obs) {
    if (!Config->GetAuditarAltPrecosProduto()) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral(
        "insert into produtos_historico (id, produto_id, dmodificacao, vr_anterior, campo, hora, aobservacao, "
        "acodusuario, sestacao, tipo)values(gen_id(gen_produtos_historico_id, 1), :produto_id, :dmodificacao, "
        ":vr_anterior, :campo, :hora, :aobservacao, :acodusuario, :sestacao, :tipo)"));
    // Read once, so date and hour belong to the same instant even around midnight.
    const TDateTime agora = Now();
    q->ParamByName(QStringLiteral("produto_id")).SetAsInteger(GetId());
    q->ParamByName(QStringLiteral("dmodificacao")).SetAsDateTime(agora);
    q->ParamByName(QStringLiteral("vr_anterior")).SetAsFloat(VrAnterior);
    q->ParamByName(QStringLiteral("campo")).SetAsString(Campo.toUpper());
    q->ParamByName(QStringLiteral("hora")).SetAsDateTime(agora);
    // Prices pass a null Obs, stored as null; other notes are cut to 200 characters, which can
    // drop the end of a long pair of values.
    if (Obs.isNull())
        q->ParamByName(QStringLiteral("aobservacao")).Clear();
    else
        q->ParamByName(QStringLiteral("aobservacao")).SetAsString(Obs.toString().left(200));
    q->ParamByName(QStringLiteral("acodusuario")).SetAsInteger(CodigoUsuario());
    q->ParamByName(QStringLiteral("sestacao")).SetAsInteger(GetLocalConfig().GetIdEstacao());
    q->ParamByName(QStringLiteral("tipo")).SetAsInteger(TipoHistorico);
    q->Execute();
}

// Compares the snapshot with the posted row and sends a difference one of three ways: as a price,
// as a percentage, or by field name as a code, flag or text. A changed field that is in no list
// and has no branch is passed over, so a new column needs an entry to be audited.
void TProdutos::RegistrarAlteracoes() {
    TDataSet& d = qryDados;
    const QString produto = GetCodProduto() + QStringLiteral("-") + GetDescricao();
    const auto evento = [this](const QString& Linha) { RegistroEventos->RegistrarEventoDoUsuario(4, Linha); };
    for (int i = 0; i < d.FieldCount() && i < ValoresAnteriores.size(); ++i) {
        TField& f = d.Fields()[i];
        const QString nome = f.FieldName().toLower();
        const QString rotulo = f.DisplayLabel();
        QVariant antigo = ValoresAnteriores[i];
        const QVariant novo = f.Value();
        const bool numerico = NaLista(nome, ListaPrecos) || NaLista(nome, ListaPercentuais);
        if (numerico) {
            const double anterior = SemValor(antigo) ? 0 : VarToFloat(antigo);
            const double atual = f.AsFloat();
            // An empty old value counts as 0. Equal numbers are skipped, and so are new ones up to
            // 0.001: going from 10 to 0 leaves no record, going from 0 to 10 does.
            if (anterior == atual || atual <= 0.001) continue;
            if (NaLista(nome, ListaPrecos)) {
                GravarHistorico(nome, anterior, QVariant());
                // The history takes smaller differences than the log: 10 to 10.00005 gives a
                // history row but no event.
                if (std::abs(atual - anterior) > 0.0001)
                    evento(Format(QStringLiteral("%s alterado p/ %s: Produto: %s    De: %.2m -  Para: %.2m"),
                                  {rotulo, atual - anterior > 0.001 ? QStringLiteral("mais") : QStringLiteral("menos"),
                                   produto, anterior, atual}));
            } else {
                const QString textoAntigo = TextoOuVazio(antigo);
                const QString textoNovo = SemValor(novo) ? QStringLiteral("Vazio") : f.DisplayText();
                // Keeps the old number and, in the note, both texts, so an old null shows there as
                // Vazio although the number column gets 0.
                GravarHistorico(nome, anterior, Observacao(textoAntigo, textoNovo));
                if (textoAntigo != textoNovo)
                    evento(rotulo + QStringLiteral(" alterado: Produto: ") + produto + QStringLiteral(" de (") +
                           textoAntigo + QStringLiteral("-") + QStringLiteral(") para (") + textoNovo +
                           QStringLiteral("-") + QStringLiteral(")"));
            }
            continue;
        }
        if (VarSameValue(antigo, novo)) continue;
        const QString textoNovo = SemValor(novo) ? QStringLiteral("Vazio") : f.DisplayText();
        // For fields that hold a code: old and new are both looked up, so the log shows code and
        // description. The history also pads the code with zeros: with %.6d, supplier 42 is
        // written as 000042, a dash and the name.
        const auto comDescricao = [&](const QString& Sql, const QString& Parametro, const QString& FormatoAntigo) {
            const QString descAntiga = LerDescricao(Sql, Parametro, antigo);
            const QString descNova = LerDescricao(Sql, Parametro, novo);
            evento(rotulo + QStringLiteral(" alterado: Produto: ") + produto + QStringLiteral(" de (") +
                   VarToStr(antigo) + QStringLiteral("-") + descAntiga + QStringLiteral(") para (") + textoNovo +
                   QStringLiteral("-") + descNova + QStringLiteral(")"));
            const QString obsAntiga =
                SemValor(antigo) ? QStringLiteral("Vazio") : Format(FormatoAntigo, {antigo.toInt(), descAntiga});
            const QString obsNova = SemValor(novo) ? QStringLiteral("Vazio")
                                                : Format(QStringLiteral("%.6d-%s"), {novo.toInt(), descNova});
            GravarHistorico(nome, 0, Observacao(obsAntiga, obsNova));
        };
        if (nome == u"aclasse") {
            comDescricao(QStringLiteral("select adescricao from classes where acodclasse = :acodclasse"),
                         QStringLiteral("acodclasse"), QStringLiteral("%.5d-%s"));
        } else if (nome == u"asubclasse") {
            comDescricao(QStringLiteral("select adescricao from subclasses where acodsubclasse = :acodsubclasse"),
                         QStringLiteral("acodsubclasse"), QStringLiteral("%.5d-%s"));
        } else if (nome == u"fabricante_id" || nome == u"icodforn") {
            // Manufacturer and supplier codes both point to the table fornecedor, so one query
            // serves the two.
            comDescricao(QStringLiteral("select arazaosocial from fornecedor where acodfornecedor = :acodfornecedor"),
                         QStringLiteral("acodfornecedor"), QStringLiteral("%.6d-%s"));
        } else if (nome == u"tipoproduto") {
            // Trimmed so that codes differing just in spaces give no event.
            const QString de = VarToStr(antigo).trimmed(), para = f.AsString().trimmed();
            if (de != para)
                evento(rotulo + QStringLiteral(" alterado: Produto: ") + produto + QStringLiteral("    De (") +
                       TTiposProduto::DescricaoDoCodigo(de) + QStringLiteral(") Para (") +
                       TTiposProduto::DescricaoDoCodigo(para) + QStringLiteral(")"));
            GravarHistorico(nome, 0,
                            Observacao(NomeCurtoTipo(de), para.isEmpty() ? QStringLiteral("Vazio") : NomeCurtoTipo(para)));
        } else if (nome == u"linativo" || nome == u"lsainalistadeprecos" || nome == u"lbalanco" || nome == u"lpesavel") {
            // Anything but T counts as unmarked, null included.
            const bool marcado = f.AsString() == u"T";
            evento(rotulo + QStringLiteral(" alterado: Produto: ") + produto + QStringLiteral(" (") + QStringLiteral("Foi ") +
                   (marcado ? QStringLiteral("Marcado") : QStringLiteral("Desmarcado")) + QStringLiteral(")"));
            const auto simNao = [](bool V) { return V ? QStringLiteral("Sim") : QStringLiteral("Não"); };
            GravarHistorico(nome, 0, Observacao(simNao(VarToStr(antigo) == u"T"), simNao(marcado)));
        } else if (NaLista(nome, ListaTextos)) {
            const QString textoAntigo = TextoOuVazio(antigo);
            evento(rotulo + QStringLiteral(" alterado: Produto: ") + produto + QStringLiteral(" de (") + textoAntigo +
                   QStringLiteral(") para (") + textoNovo + QStringLiteral(")"));
            GravarHistorico(nome, 0, Observacao(textoAntigo, textoNovo));
        }
    }
}

// ---- Variants ------------------------------------------------------------------------------------

TProdutosEx::TProdutosEx(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico)
    : TProdutos(Owner, Ctx, VerificarEstoqueNaReserva, TipoHistorico) {
    // A virtual call made during the base constructor cannot reach this class, so the strategy is
    // made again here, where CriarEstrategiaEstoque resolves to the override below.
    RecriarEstrategiaEstoque();
}

IEstoquePtr TProdutosEx::CriarEstrategiaEstoque() {
    // Differs from TProdutosExP in the fourth argument alone, true here and false there. The
    // strategy works on the database and transaction of qryDados.
    return TEstoqueFactory::CriarEstrategia(qryDados.Database(), qryDados.Transaction(), true, true, false);
}

TProdutosExP::TProdutosExP(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico)
    : TProdutos(Owner, Ctx, VerificarEstoqueNaReserva, TipoHistorico) {
    // As in TProdutosEx, this has to wait until the base part is complete.
    RecriarEstrategiaEstoque();
}

IEstoquePtr TProdutosExP::CriarEstrategiaEstoque() {
    return TEstoqueFactory::CriarEstrategia(qryDados.Database(), qryDados.Transaction(), true, false, false);
}

// Keeps a units object on the product the query stands on. FUnidades gets a null owner, so the
// unique_ptr alone deletes it.
TProdutosUnid::TProdutosUnid(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico)
    : TProdutos(Owner, Ctx, VerificarEstoqueNaReserva, TipoHistorico),
      FUnidades(std::make_unique<TProdutosUnidades>(nullptr, Ctx)) {
    FUnidades->Localizar(QString(), QString());
    // Saved before the swap and called first, so scrolling still does what it did; then the units
    // move to the new current product.
    FAfterScrollAnterior = qryDados.AfterScroll;
    qryDados.AfterScroll = [this](TDataSet& D) {
        if (FAfterScrollAnterior) FAfterScrollAnterior(D);
        FUnidades->Localizar(GetCodProduto(), QVariant());
    };
}

// FUnidades is destroyed right after this body, before the base destructor, which closes the query
// again. With the handler gone, nothing there can call into the freed object.
TProdutosUnid::~TProdutosUnid() {
    qryDados.Close();
    qryDados.AfterScroll = nullptr;
}
