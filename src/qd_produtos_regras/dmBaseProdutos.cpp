#include "dmBaseProdutos.h"
#include "dmBaseProdutosSessao.h"

#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>
#include <uSQLNegocio.h>
#include <uUtilidades.h>
#include <uVarConst.h>

#include <IBSQL.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QStringList>

#include <cmath>
#include <type_traits>

namespace dmBaseProdutos_impl {

using uAppCore::EValidationError;

const QString CondicaoEmpresa = QStringLiteral("p.acodempresa = :acodempresa");

// A change of any of these fires OnPrecoAlterado.
const char* const CamposPreco[] = {
    "NPRECOCUSTO",       "NPRECOCOMPRA",         "NPRECOVENDALIQ",     "NPRECOVENDA",       "NPRECOSUGERIDO",
    "NPRECOCONTABIL",    "NICMSCOMPRA",          "NICMSVENDA",         "NIPI",              "NFRETE",
    "NDESPESASACESSORIAS", "NLUCRO",             "NISS",               "NSEGURO",           "NCOMISVEND",
    "NOUTROS",           "NPRECO_A",             "NPRECO_B",           "NPRECOCOMPRA_NF",   "NFATORREDUCAO_COMPRA",
    "NAGREGADO",         "NPRECOATACADO_AV",     "NPRECOATACADO_AP",   "NLUCRO2",           "BASE_CALCULO_PRECO",
    "NPERCICMSFRETE",    "NIPI_VENDA",
};

// The legacy containment test: Texto occurs anywhere in Lista (an empty
// text never does).
bool Contido(const QString& Texto, const char* Lista) {
    return !Texto.isEmpty() && QString::fromLatin1(Lista).contains(Texto);
}

TConfig& Cfg() {
    Assert(Config != nullptr, QStringLiteral("TBaseProdutos: Config is not loaded"));
    return *Config;
}

}  // namespace dmBaseProdutos_impl

using namespace dmBaseProdutos_impl;

TBaseProdutos::TBaseProdutos(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico)
    : TDataSetBizObj(Owner, Ctx), VerificarEstoqueNaReserva(VerificarEstoqueNaReserva), TipoHistorico(TipoHistorico) {
    Construir();
}

TBaseProdutos::TBaseProdutos(QObject* Owner, bool VerificarEstoqueNaReserva, Byte TipoHistorico)
    : TBaseProdutos(Owner, TDBContext::Compartilhado(), VerificarEstoqueNaReserva, TipoHistorico) {}

TBaseProdutos::~TBaseProdutos() {
    qryDados.Close();
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
    qryDados.AfterOpen = nullptr;
    qryDados.OnUpdateRecord = nullptr;
    dspDados.AfterUpdateRecord = nullptr;
}

void TBaseProdutos::Construir() {
    qryDados.SQL().SetText(QStringLiteral("select p.*, f.arazaosocial as fabricante\nfrom produtos p\n"
                                          "left join fornecedor f on (p.fabricante_id = f.acodfornecedor)"));
    qryDados.Campos = QStringLiteral("p.*, f.arazaosocial as fabricante");
    qryDados.Tabelas =
        QStringLiteral("produtos p left join fornecedor f on (p.fabricante_id = f.acodfornecedor) ");
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(CondicaoEmpresa);
    qryDados.MontarSQL();
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };
    dspDados.AfterUpdateRecord = [this](QObject* S, TDataSet& Src, TDeltaDataSet& Delta, TUpdateKind K) {
        dspDadosAfterUpdateRecord(S, Src, Delta, K);
    };
    FVerificarEstoque = !Cfg().GetVenderSemEstoque();
    FEstoque = CriarEstrategiaEstoque();
}

IConsultaPtr TBaseProdutos::NovaConsulta() { return NovaConsultaNoContexto(); }

QString TBaseProdutos::Empresa() const { return CodigoEmpresaAtual(); }

int TBaseProdutos::Usuario() const {
    return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0;
}

// ---- Look-ups -----------------------------------------------------------------

bool TBaseProdutos::Localizar(const QString& Condicao, const QVariantMap& Parametros, bool LimparOrdem) {
    if (LimparOrdem) qryDados.Ordem.clear();
    qryDados.SetCachedUpdates(true);
    QStringList condicoes{CondicaoEmpresa};
    if (!Condicao.isEmpty()) condicoes << Condicao;
    QVariantMap parametros = Parametros;
    parametros.insert(QStringLiteral("acodempresa"), Empresa());
    return AbrirComCondicoes(condicoes, parametros);
}

bool TBaseProdutos::FindByKey(const QVariant& Key) {
    // A Null key opens no row, ready for insertion.
    if (Key.isNull() || !Key.isValid()) return Localizar(QStringLiteral("p.acodproduto is null"), {}, true);
    const QString codigo = Key.toString().trimmed();
    return Localizar(QStringLiteral("p.acodproduto = ") + ParametroTexto(QStringLiteral("codigo"), codigo),
                     {{QStringLiteral("codigo"), codigo}}, true);
}

bool TBaseProdutos::FindAll(const QString& Ordem, int /*Opcao*/) {
    qryDados.Ordem = Ordem;
    return Localizar({}, {}, false);
}

bool TBaseProdutos::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("produtos"), QStringLiteral("acodproduto"), Key.toString());
}

bool TBaseProdutos::LocalizarPorCodigo(const QString& Codigo) {
    const QString codigo = Codigo.trimmed();
    return Localizar(QStringLiteral("p.acodproduto = ") + ParametroTexto(QStringLiteral("codigo"), codigo),
                     {{QStringLiteral("codigo"), codigo}}, false);
}

bool TBaseProdutos::LocalizarPorCodBarras(const QString& CodBarras) {
    const QString codigo = CodBarras.trimmed();
    return Localizar(QStringLiteral("p.acodbarras = ") + ParametroTexto(QStringLiteral("codbarras"), codigo),
                     {{QStringLiteral("codbarras"), codigo}}, false);
}

bool TBaseProdutos::LocalizarDaNota(int NotaID) {
    // The note's codes first, then its products by their key: asked as a
    // subquery, the engine went through every product of the company and
    // looked each up among the note's lines, on every note emitted.
    IConsultaPtr linhas = NovaConsulta();
    linhas->GetSQL().SetText(QStringLiteral(
        "select distinct acodproduto from notas_items where nota_id = :nota_id and acodproduto is not null"));
    linhas->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaID);
    linhas->Open();
    QStringList codigos;
    QVariantMap parametros;
    for (; !linhas->Eof(); linhas->Next()) {
        const QString codigo = linhas->FieldByName(QStringLiteral("acodproduto")).AsString();
        const QString nome = QStringLiteral("produto%1").arg(codigos.size());
        codigos << ParametroTexto(nome, codigo);
        parametros.insert(nome, codigo);
    }
    linhas->Close();
    if (codigos.isEmpty()) return Localizar(QStringLiteral("p.acodproduto is null"), {}, true);
    // The engine takes at most 1 500 values in a list (an NF-e has up to 990 lines).
    if (codigos.size() > 1500)
        return Localizar(
            QStringLiteral("p.acodproduto in (select i.acodproduto from notas_items i where i.nota_id = :nota_id)"),
            {{QStringLiteral("nota_id"), NotaID}}, true);
    return Localizar(QStringLiteral("p.acodproduto in (") + codigos.join(QStringLiteral(", ")) + u')', parametros, true);
}

bool TBaseProdutos::LocalizarPorReferencia(const QString& Referencia) {
    return Localizar(QStringLiteral("p.areferencia = ") + ParametroTexto(QStringLiteral("referencia"), Referencia),
                     {{QStringLiteral("referencia"), Referencia}}, false);
}

bool TBaseProdutos::LocalizarProduto(const QString& Texto) {
    if (GetLocalConfig().GetUsarCodBarras()) {
        // A scale barcode carries the product code in characters 2 to 5.
        if (Texto.size() == 13 && Texto.startsWith(u'2')) return LocalizarPorCodBarras(Texto.mid(1, 4));
        return LocalizarPorCodBarras(Texto);
    }
    if (Cfg().GetReferenciaOuCodigo()) return LocalizarPorReferencia(Texto);
    return FindByKey(Texto);
}

bool TBaseProdutos::PesquisarPorCriterios(ICriteria& Criterios, int& Quantidade) {
    const QString where = Criterios.GetWhere().trimmed();
    IConsultaPtr q = NovaConsulta();
    q->GetSQL().SetText(where.isEmpty() ? QStringLiteral("select count(*) from produtos")
                                        : QStringLiteral("select count(*) from produtos where ") + where +
                                              QStringLiteral(" "));
    q->Open();
    Quantidade = q->Fields()[0].AsInteger();
    q->Close();
    qryDados.Ordem = Criterios.GetOrderBy();
    qryDados.SetCachedUpdates(true);
    return AbrirComCondicoes(where.isEmpty() ? QStringList() : QStringList{where});
}

// ---- Accessors ------------------------------------------------------------------

QString TBaseProdutos::Texto(const char* Campo) { return FieldByName(QLatin1String(Campo)).AsString(); }
double TBaseProdutos::Real(const char* Campo) { return FieldByName(QLatin1String(Campo)).AsFloat(); }
void TBaseProdutos::Definir(const char* Campo, const QVariant& Valor) {
    FieldByName(QLatin1String(Campo)).SetValue(Valor);
}
void TBaseProdutos::DefinirPreco(const char* Campo, Currency Valor) {
    DefinirDinheiro(Campo, ArredondarDinheiroABNT(Valor, GetLocalConfig().GetDigitosPreco()));
}

QString TBaseProdutos::GetCodProduto() { return Texto("ACODPRODUTO"); }
void TBaseProdutos::SetCodProduto(const QString& Value) { Definir("ACODPRODUTO", Value); }
QString TBaseProdutos::GetCodBarras() { return Texto("ACODBARRAS"); }
void TBaseProdutos::SetCodBarras(const QString& Value) { Definir("ACODBARRAS", Value); }
QString TBaseProdutos::GetReferencia() { return Texto("AREFERENCIA"); }
void TBaseProdutos::SetReferencia(const QString& Value) { Definir("AREFERENCIA", Value); }
QString TBaseProdutos::GetDescricao() { return Texto("ADESCRICAO"); }
void TBaseProdutos::SetDescricao(const QString& Value) { Definir("ADESCRICAO", Value); }
QString TBaseProdutos::GetDescricaoFiscal() { return Texto("ADESCRICAO_FISCAL"); }
QString TBaseProdutos::GetUnidade() { return Texto("AUNIDADE"); }
void TBaseProdutos::SetUnidade(const QString& Value) { Definir("AUNIDADE", Value); }
QString TBaseProdutos::GetLocalizacao() { return Texto("ALOCALIZACAO"); }
QString TBaseProdutos::GetLegendaAliquota() { return Texto("ALEGENDAALIQUOTA"); }
void TBaseProdutos::SetLegendaAliquota(const QString& Value) { Definir("ALEGENDAALIQUOTA", Value); }
int TBaseProdutos::GetPosicaoAliquota() { return FieldByName(QStringLiteral("APOSICAOALIQUOTA")).AsInteger(); }
QString TBaseProdutos::GetSituacaoTrib() { return Texto("ASITUACAOTRIB"); }
void TBaseProdutos::SetSituacaoTrib(const QString& Value) { Definir("ASITUACAOTRIB", Value); }
QString TBaseProdutos::GetCSTIPI() { return Texto("CST_IPI"); }
void TBaseProdutos::SetCSTIPI(const QString& Value) { Definir("CST_IPI", Value); }
int TBaseProdutos::GetCodFornecedor() { return FieldByName(QStringLiteral("ICODFORN")).AsInteger(); }
void TBaseProdutos::SetCodFornecedor(const QString& Value) { FieldByName(QStringLiteral("ICODFORN")).SetAsString(Value); }
void TBaseProdutos::SetFabricanteId(const QString& Value) {
    FieldByName(QStringLiteral("FABRICANTE_ID")).SetAsString(Value);
}
void TBaseProdutos::SetMarcaId(int Value) { Definir("MARCA_ID", Value); }
QVariant TBaseProdutos::GetClasse() { return FieldByName(QStringLiteral("ACLASSE")).Value(); }
void TBaseProdutos::SetClasse(const QVariant& Value) { Definir("ACLASSE", Value); }
QVariant TBaseProdutos::GetSubClasse() { return FieldByName(QStringLiteral("ASUBCLASSE")).Value(); }
void TBaseProdutos::SetSubClasse(const QVariant& Value) { Definir("ASUBCLASSE", Value); }
Currency TBaseProdutos::GetPrecoVenda() { return Dinheiro("NPRECOVENDA"); }
void TBaseProdutos::SetPrecoVenda(Currency Value) { DefinirPreco("NPRECOVENDA", Value); }
Currency TBaseProdutos::GetPrecoVendaLiq() { return Dinheiro("NPRECOVENDALIQ"); }
void TBaseProdutos::SetPrecoVendaLiq(Currency Value) { DefinirPreco("NPRECOVENDALIQ", Value); }
Currency TBaseProdutos::GetPrecoA() { return Dinheiro("NPRECO_A"); }
void TBaseProdutos::SetPrecoA(Currency Value) { DefinirPreco("NPRECO_A", Value); }
Currency TBaseProdutos::GetPrecoB() { return Dinheiro("NPRECO_B"); }
void TBaseProdutos::SetPrecoB(Currency Value) { DefinirPreco("NPRECO_B", Value); }
Currency TBaseProdutos::GetPrecoCompra() { return Dinheiro("NPRECOCOMPRA"); }
void TBaseProdutos::SetPrecoCompra(Currency Value) { DefinirDinheiro("NPRECOCOMPRA", Value); }
void TBaseProdutos::SetPrecoCompraNF(Currency Value) { DefinirDinheiro("NPRECOCOMPRA_NF", Value); }
void TBaseProdutos::SetPrecoCompraNFIPI(Currency Value) { DefinirDinheiro("NPRECOCOMPRA_NF_IPI", Value); }
Currency TBaseProdutos::GetPrecoCusto() { return Dinheiro("NPRECOCUSTO"); }
void TBaseProdutos::SetPrecoCusto(Currency Value) { DefinirDinheiro("NPRECOCUSTO", Value); }
void TBaseProdutos::SetPrecoContabil(Currency Value) { DefinirDinheiro("NPRECOCONTABIL", Value); }
void TBaseProdutos::SetPrecoTransf(Currency Value) { DefinirDinheiro("NPRECOTRANSF", Value); }
Currency TBaseProdutos::GetPrecoSugerido() { return Dinheiro("NPRECOSUGERIDO"); }
void TBaseProdutos::SetPrecoSugerido(Currency Value) { DefinirDinheiro("NPRECOSUGERIDO", Value); }
Currency TBaseProdutos::GetPrecoAtacadoAPrazo() { return Dinheiro("NPRECOATACADO_AP"); }
void TBaseProdutos::SetPrecoAtacadoAPrazo(Currency Value) { DefinirDinheiro("NPRECOATACADO_AP", Value); }
Currency TBaseProdutos::GetPrecoAtacadoAVista() { return Dinheiro("NPRECOATACADO_AV"); }
void TBaseProdutos::SetPrecoAtacadoAVista(Currency Value) { DefinirDinheiro("NPRECOATACADO_AV", Value); }
Currency TBaseProdutos::GetBaseCalculoPreco() { return Dinheiro("BASE_CALCULO_PRECO"); }
void TBaseProdutos::SetBaseCalculoPreco(Currency Value) { DefinirDinheiro("BASE_CALCULO_PRECO", Value); }
double TBaseProdutos::GetICMSVenda() { return Real("NICMSVENDA"); }
void TBaseProdutos::SetICMSVenda(double Value) { Definir("NICMSVENDA", Value); }
double TBaseProdutos::GetICMSCompra() { return Real("NICMSCOMPRA"); }
void TBaseProdutos::SetICMSCompra(double Value) { Definir("NICMSCOMPRA", Value); }
double TBaseProdutos::GetIPI() { return Real("NIPI"); }
void TBaseProdutos::SetIPI(double Value) { Definir("NIPI", Value); }
double TBaseProdutos::GetLucro() { return Real("NLUCRO"); }
void TBaseProdutos::SetLucro(double Value) { Definir("NLUCRO", Value); }
double TBaseProdutos::GetLucro2() { return Real("NLUCRO2"); }
void TBaseProdutos::SetLucro2(double Value) { Definir("NLUCRO2", Value); }
double TBaseProdutos::GetLucroA() { return Real("NLUCRO_A"); }
void TBaseProdutos::SetLucroA(double Value) { Definir("NLUCRO_A", Value); }
double TBaseProdutos::GetLucroB() { return Real("NLUCRO_B"); }
void TBaseProdutos::SetLucroB(double Value) { Definir("NLUCRO_B", Value); }
double TBaseProdutos::GetFrete() { return Real("NFRETE"); }
void TBaseProdutos::SetFrete(double Value) { Definir("NFRETE", Value); }
double TBaseProdutos::GetSeguro() { return Real("NSEGURO"); }
void TBaseProdutos::SetSeguro(double Value) { Definir("NSEGURO", Value); }
double TBaseProdutos::GetDespesasAcessorias() { return Real("NDESPESASACESSORIAS"); }
void TBaseProdutos::SetDespesasAcessorias(double Value) { Definir("NDESPESASACESSORIAS", Value); }
double TBaseProdutos::GetAgregado() { return Real("NAGREGADO"); }
void TBaseProdutos::SetAgregado(double Value) { Definir("NAGREGADO", Value); }
double TBaseProdutos::GetPercICMSFrete() { return Real("NPERCICMSFRETE"); }
void TBaseProdutos::SetPercICMSFrete(double Value) { Definir("NPERCICMSFRETE", Value); }
double TBaseProdutos::GetPercCustoAdic() { return Real("NPERCCUSTOADIC"); }
void TBaseProdutos::SetPercCustoAdic(double Value) { Definir("NPERCCUSTOADIC", Value); }
double TBaseProdutos::GetISS() { return Real("NISS"); }
double TBaseProdutos::GetDesconto() { return Real("NOUTROS"); }
double TBaseProdutos::GetComissao() { return Real("NCOMISVEND"); }
double TBaseProdutos::GetFatorReducao() { return Real("NFATORREDUCAO"); }
void TBaseProdutos::SetFatorReducao(double Value) { Definir("NFATORREDUCAO", Value); }
double TBaseProdutos::GetFatorReducaoCompra() { return Real("NFATORREDUCAO_COMPRA"); }
void TBaseProdutos::SetFatorReducaoCompra(double Value) { Definir("NFATORREDUCAO_COMPRA", Value); }
double TBaseProdutos::GetEstoqueAtual() { return Real("NESTOQATUAL"); }
double TBaseProdutos::GetEstoqueReservado() { return Real("NESTOQRESERV"); }
double TBaseProdutos::GetEstoqueBloqueado() { return Real("NESTOQBLOQ"); }
double TBaseProdutos::GetEstoqueTotal() { return GetEstoqueAtual() + GetEstoqueReservado() + GetEstoqueBloqueado(); }
double TBaseProdutos::GetEstoqueMinimo() { return Real("NESTOQUEMIN"); }
double TBaseProdutos::GetEstoqueMaximo() { return Real("NESTOQUEMAX"); }
double TBaseProdutos::GetPontoRessuprimento() { return Real("NPONTORESSUP"); }
TDateTime TBaseProdutos::GetDataEncerramento() { return FieldByName(QStringLiteral("DENCERRAMENTO")).AsDateTime(); }
void TBaseProdutos::SetDataUltimaCompra(const QVariant& Value) { Definir("DULTIMACOMPRA", Value); }
void TBaseProdutos::SetQtdeUltimaCompra(double Value) { Definir("NQTDEULTCOMPRA", Value); }
void TBaseProdutos::SetDataUltAtlzPreco(TDateTime Value) {
    FieldByName(QStringLiteral("DULT_ATLZ_PRECO")).SetAsDateTime(Value);
}
QString TBaseProdutos::GetTipoProduto() { return Texto("TIPOPRODUTO"); }
void TBaseProdutos::SetTipoProduto(const QString& Value) { Definir("TIPOPRODUTO", Value); }
void TBaseProdutos::SetVendaFracionada(bool Value) { FieldByName(QStringLiteral("VENDA_FRAC")).SetAsBoolean(Value); }
bool TBaseProdutos::GetInativo() { return FieldByName(QStringLiteral("LINATIVO")).AsBoolean(); }
bool TBaseProdutos::GetPesavel() { return FieldByName(QStringLiteral("LPESAVEL")).AsBoolean(); }
QString TBaseProdutos::GetClassFiscal() { return Texto("CLASS_FISCAL"); }
void TBaseProdutos::SetClassFiscal(const QString& Value) { Definir("CLASS_FISCAL", Value); }
int TBaseProdutos::GetClassFiscalServico() { return FieldByName(QStringLiteral("CLASS_FISCAL_SERVICO")).AsInteger(); }
QString TBaseProdutos::GetCEST() { return Texto("CEST"); }
void TBaseProdutos::SetCEST(const QString& Value) { Definir("CEST", Value); }
QString TBaseProdutos::GetNumFCI() { return Texto("NUM_FCI"); }
void TBaseProdutos::SetNumFCI(const QString& Value) { Definir("NUM_FCI", Value); }
QVariant TBaseProdutos::GetCodANP() { return FieldByName(QStringLiteral("COD_ANP")).Value(); }
double TBaseProdutos::GetPesoBruto() { return Real("NPESO_BRUTO"); }
double TBaseProdutos::GetPesoLiquido() { return Real("NPESO_LIQ"); }
QString TBaseProdutos::GetObservacao() { return Texto("AOBSERVACAO"); }
void TBaseProdutos::SetObservacao(const QString& Value) { Definir("AOBSERVACAO", Value); }
QString TBaseProdutos::GetCodProdutoMatriz() { return Texto("ACODPRODUTO_MATRIZ"); }
QString TBaseProdutos::GetProductId() { return Texto("PRODUCT_ID"); }
void TBaseProdutos::SetProductId(const QString& Value) { Definir("PRODUCT_ID", Value); }
int TBaseProdutos::GetId() { return FieldByName(QStringLiteral("ID")).AsInteger(); }

// Without a current product nothing is a service: the operation's own
// check then reports the missing product.
bool TBaseProdutos::EhServico() {
    if (!qryDados.Active() || IsEmpty()) return false;
    const QString tipo = GetTipoProduto().trimmed();
    return tipo == u"2" || tipo == u"3";
}
bool TBaseProdutos::NaoEhServico() {
    const QString tipo = GetTipoProduto().trimmed();
    return tipo.isEmpty() || !Contido(tipo, "2,3");
}
bool TBaseProdutos::NaoEhServicoSemICMS() { return GetTipoProduto().trimmed() != u"3"; }

// ---- Class operations and small instance operations ---------------------------

namespace dmBaseProdutos_impl {
QString LerColuna(const QString& Sql, const QString& Codigo, TIBTransaction* Transaction) {
    IConsultaPtr q;
    auto* fabrica = dynamic_cast<IConsultaFactoryIBX*>(ConsultaFactory.get());
    if (Transaction && fabrica && Transaction->DefaultDatabase())
        q = fabrica->NovaConsultaNaTransacao(*Transaction->DefaultDatabase(), *Transaction);
    else
        q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
    // Two companies may hold one code, each product its own.
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString();
}
}  // namespace dmBaseProdutos_impl

bool TBaseProdutos::PossuiSerialProducao(const QString& Codigo, TIBTransaction* Transaction) {
    return LerColuna(QStringLiteral("select lpossui_serial_producao from produtos where acodproduto = :acodproduto "
                                    "and acodempresa = :acodempresa"),
                     Codigo, Transaction) == u"T";
}

bool TBaseProdutos::ControlaValidadeLote(const QString& Codigo) {
    return LerColuna(QStringLiteral("select lcontrolar_validade_lote from produtos where acodproduto = :acodproduto "
                                    "and acodempresa = :acodempresa"),
                     Codigo, nullptr) == u"T";
}

void TBaseProdutos::AtualizarDataUltimaVenda(const QString& Codigo, TDateTime Data) {
    GetLogger()->DebugFmt(QStringLiteral("Atualizando data da ultima venda. Produto '%s'=%s"),
                          {Codigo, DateTimeToStr(Data)});
    IConsultaPtr q = NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("update produtos set dultimavenda = :dultimavenda where acodproduto = :acodproduto "
                                       "and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("dultimavenda")).SetAsDateTime(Data);
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa());
    q->Execute();
}

void TBaseProdutos::GarantirEncontrado() {
    if (!qryDados.Active() || IsEmpty())
        throw Exception(QStringLiteral("Não é possível executar operação: Produto não encontrado"));
}

void TBaseProdutos::GarantirForaDeBalanco() {
    if (FieldByName(QStringLiteral("LBALANCO")).AsString() == u"T") throw Exception(QStringLiteral("Produto em balanço"));
}

// ---- Field events -----------------------------------------------------------------

void TBaseProdutos::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const char* campo : CamposPreco)
        if (TField* f = DataSet.FindField(QLatin1String(campo)))
            f->OnChange = [this](TField&) {
                if (OnPrecoAlterado) OnPrecoAlterado(this);
            };
    for (const char* campo : {"ADESCRICAO", "AREFERENCIA"})
        if (TField* f = DataSet.FindField(QLatin1String(campo)))
            f->OnSetText = [](TField& Sender, const QString& Text) {
                const QString t = Text.trimmed();
                if (t.isEmpty())
                    Sender.Clear();
                else
                    Sender.SetAsString(t);
            };
    if (TField* f = DataSet.FindField(QStringLiteral("ASITUACAOTRIB"))) f->OnValidate = ValidarSituacaoTrib;
    if (TField* f = DataSet.FindField(QStringLiteral("CST_IPI"))) f->OnValidate = ValidarCSTIPI;
    for (const char* campo : {"NFATORREDUCAO", "NFATORREDUCAO_COMPRA"})
        if (TField* f = DataSet.FindField(QLatin1String(campo))) f->OnValidate = ValidarFatorReducao;
    // The columns the object never writes stay editable in memory only.
    for (int i = 0; i < DataSet.FieldCount(); ++i) DataSet.Fields()[i].SetRequired(false);
}

void TBaseProdutos::ValidarSituacaoTrib(TField& Field) {
    const QString cst = Field.AsString().trimmed();
    if (cst.isEmpty()) return;
    if (!Contido(cst.left(1), "012345678") || !Contido(cst.mid(1, 2), "00,10,20,30,40,41,50,51,60,70,90"))
        throw EValidationError(QStringLiteral("Código CST ICMS inválido"));
}

void TBaseProdutos::ValidarCSTIPI(TField& Field) {
    const QString cst = Field.AsString();
    if (cst.isEmpty()) return;
    if (!Contido(cst, "50,51,52,53,54,55,99")) throw EValidationError(QStringLiteral("Código CST IPI inválido"));
}

void TBaseProdutos::ValidarFatorReducao(TField& Field) {
    const double f = Field.AsFloat();
    if (f <= 0.001 || f > 1.001)
        throw EValidationError(
            QStringLiteral("Fator de redução inválido. Deve ser maior que 0(zero) e menor ou igual a 1(um)"));
}

// ---- Class operations on many products ------------------------------------------

namespace dmBaseProdutos_impl {
using dmBaseProdutos_sessao::NaSessaoPropria;

// Every row of Produtos from the first, with its controls disabled.
int ParaCadaLinha(TDataSet& Produtos, const std::function<void(const QString& Codigo)>& Acao) {
    Produtos.DisableControls();
    try {
        int linhas = 0;
        for (Produtos.First(); !Produtos.Eof(); Produtos.Next(), ++linhas)
            Acao(Produtos.FieldByName(QStringLiteral("acodproduto")).AsString());
        Produtos.EnableControls();
        return linhas;
    } catch (...) {
        Produtos.EnableControls();
        throw;
    }
}
}  // namespace dmBaseProdutos_impl

bool TBaseProdutos::AguardandoMarcacaoPreco(const QString& Codigo) {
    // The notes' flag column is AG_MARC_PRECOS in this schema.
    return LerColuna(QStringLiteral("select count(*)\nfrom \n notas_items ni\n inner join notas n on (ni.nota_id = n.id)\n"
                                    "where \n n.ag_marc_precos = 'T' and ni.acodproduto = :acodproduto "
                                    "and n.acodempresa = :acodempresa "),
                     Codigo, nullptr)
               .toInt() > 0;
}

int TBaseProdutos::DefinirInativo(TDataSet& Produtos, bool Inativo) {
    return NaSessaoPropria([&](IConnectionSession& Sessao) {
        IConsultaPtr q = Sessao.NovaConsulta();
        q->GetSQL().SetText(
            QStringLiteral("update produtos set linativo = :linativo where acodproduto = :acodproduto "
                           "and acodempresa = :acodempresa"));
        const QString empresa = CodigoEmpresaAtual();
        return ParaCadaLinha(Produtos, [&](const QString& Codigo) {
            q->ParamByName(QStringLiteral("linativo")).SetAsString(Inativo ? QStringLiteral("T") : QStringLiteral("F"));
            q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Codigo);
            q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
            q->Execute();
        });
    });
}

int TBaseProdutos::MarcarTodosParaBalanco(TDataSet& Produtos) {
    return NaSessaoPropria([&](IConnectionSession& Sessao) {
        TBaseProdutos produtos(nullptr, Sessao.Contexto(), false, 0);
        return ParaCadaLinha(Produtos, [&](const QString& Codigo) {
            produtos.FindByKey(Codigo);
            produtos.MarcarParaBalanco();
        });
    });
}

void TBaseProdutos::SincronizarTabelasEstoque() {
    QString sql = QStringLiteral(
        "merge into produtos p\n"
        "using (select acodproduto, acodempresa, sum(nestoqatual) nestoqatual, sum(nestoqreserv) nestoqreserv, "
        "sum(nestoqbloq) nestoqbloq\n"
        "       from produtos_estoque\n");
    if (Cfg().GetPermiteEmissaoRomaneio()) sql += QStringLiteral("       where setor_id >= 1000\n");
    sql += QStringLiteral(
        "       group by 1, 2) e on (p.acodproduto = e.acodproduto and p.acodempresa = e.acodempresa)\n"
        "when matched then update set nestoqatual = e.nestoqatual, nestoqreserv = e.nestoqreserv, nestoqbloq = "
        "e.nestoqbloq");
    NaSessaoPropria([&](IConnectionSession& Sessao) {
        IConsultaPtr q = Sessao.NovaConsulta();
        q->GetSQL().SetText(sql);
        q->Execute();
    });
}

void TBaseProdutos::AtualizarTodosMD5(TDBContext Ctx) {
    TBaseProdutos produtos(nullptr, Ctx, false, 0);
    // Every company's rows: the criteria search adds no company condition.
    produtos.qryDados.Ordem.clear();
    produtos.AbrirComCondicoes({});
    IConsultaPtr q = produtos.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("update produtos set md5 = :md5 where acodproduto = :acodproduto "
                                       "and acodempresa = :acodempresa"));
    for (produtos.First(); !produtos.Eof(); produtos.Next()) {
        q->ParamByName(QStringLiteral("md5")).SetAsString(produtos.CalcularMD5());
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(produtos.GetCodProduto());
        q->ParamByName(QStringLiteral("acodempresa"))
            .SetAsString(produtos.GetDataSet().FieldByName(QStringLiteral("acodempresa")).AsString());
        q->Execute();
    }
}
