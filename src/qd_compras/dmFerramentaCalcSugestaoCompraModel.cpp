#include "dmFerramentaCalcSugestaoCompraModel.h"

#include "uCompras.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uConsultasCompras.h>

#include <QRegularExpression>

#include <cmath>

namespace dmFerramentaCalcSugestaoCompraModel_impl {

using uCompras::Tx;

const char* const CamposProduto =
    "p.acodproduto, p.areferencia, p.acodbarras, p.adescricao, p.fabricante_id, fb.afantasia nome_fabr, "
    "p.aunidade, coalesce(p.nestoquemin, 0) nestoquemin, coalesce(p.nestoquemax, 0) nestoquemax, "
    "coalesce(p.npontoressup, 0) npontoressup, coalesce(p.nestoqatual, 0) nestoqatual, "
    "coalesce(p.nprecovenda, 0) nprecovenda, coalesce(p.nprecocompra, 0) nprecocompra, "
    "coalesce(p.nprecocompra_nf, 0) nprecocompra_nf, p.aclasse, cl.adescricao desc_classe, "
    "p.asubclasse, sc.adescricao desc_subclasse, p.icodforn, fn.afantasia nome_forn, "
    "p.dultimacompra, p.dultimavenda, p.dult_atlz_preco, p.marca_id, m.descricao descr_marca";

const char* const JuncoesProduto =
    "  left join subclasses sc on (p.asubclasse = sc.acodsubclasse) "
    "  left join classes cl on (p.aclasse = cl.acodclasse) "
    "  left join marcas m on (p.marca_id = m.id) "
    "  left join fornecedor fn on (p.icodforn = fn.acodfornecedor) "
    "  left join fornecedor fb on (p.fabricante_id = fb.acodfornecedor) ";

// Outputs of the current company only: the notes' and the orders' lines of
// another company on the same database are that company's sales.
const char* const InsertSaidas =
    "insert into tbl_tmp_qtde_prod (acodproduto, qtde) "
    "select acodproduto, sum(qtde) qtde "
    "from ("
    "  select i.produto_id acodproduto, sum(cast(i.qtde as double precision)) qtde "
    "  from pedidos p "
    "  inner join itemspedido i on (i.pedido_id = p.id) "
    "  where p.dataemissao between :dt_ini and :dt_fin "
    "    and p.status in ('P') and p.tipo in ('P','V','T') and i.status = 'E' "
    "    and p.acodempresa = :empresa "
    "  group by i.produto_id "
    "  union all "
    "  select i.acodproduto, sum(i.nqtde) qtde "
    "  from notas n "
    "  inner join notas_items i on (i.nota_id = n.id) "
    "  inner join tipos_nota t on (n.tipo_nota_id = t.id) "
    "  where (n.dvenda between :dt_ini and :dt_fin) "
    "    and t.atipo in ('01','05') "
    "    and i.acodempresa = :empresa "
    "    and n.astatus in ('E','T') and i.astatus = 'E' "
    "  group by i.acodproduto"
    ") "
    "group by 1";

struct TRotulo {
    const char* Campo;
    const char* Rotulo;
};
const TRotulo RotulosDados[] = {
    {"SELECIONADO", "..."},          {"ACODPRODUTO", "Código"},
    {"QTDE", "Qtde de Saídas"},      {"AREFERENCIA", "Referência"},
    {"ACODBARRAS", "Cód. Barras"},   {"ADESCRICAO", "Descrição"},
    {"FABRICANTE_ID", "Código"},     {"NOME_FABR", "Nome"},
    {"AUNIDADE", "Und"},             {"NESTOQUEMIN", "Mínimo"},
    {"NESTOQUEMAX", "Máximo"},       {"NPONTORESSUP", "Ponto Ressup."},
    {"NESTOQATUAL", "Disponível"},   {"NPRECOVENDA", "Venda"},
    {"NPRECOCOMPRA", "Compra"},      {"NPRECOCOMPRA_NF", "Compra NF."},
    {"ACLASSE", "Cód. Classe"},      {"DESC_CLASSE", "Classe"},
    {"ASUBCLASSE", "Código"},        {"DESC_SUBCLASSE", "Descrição"},
    {"ICODFORN", "Código"},          {"NOME_FORN", "Nome"},
    {"nQtdeSugerida", "Qtde Sugerida"}, {"DULTIMACOMPRA", "Última Compra"},
    {"DULTIMAVENDA", "Última Venda"},   {"DULT_ATLZ_PRECO", "Atualização de Preço"},
    {"MARCA_ID", "Código"},          {"DESCR_MARCA", "Descrição"},
    {"NESTOQATUAL_DISP_VENDAS", "Disp. Venda"}, {"PREVISAO_CONSUMO", "Prev Cons"},
    {"MEDIA", "Média Venda Mensal"}, {"APLICACAO", "Aplicação"},
    {"AEMBALAGEM", "Qtde/Embalagem"},
};

const char* const FormatoQtde = "###,###,##0.###";

struct TCampoResumo {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
    const char* Rotulo;
};
const TCampoResumo CamposResumo[] = {
    {"ACODPRODUTO", ftString, 14, "Código"},
    {"AREFERENCIA", ftString, 100, "Referência"},
    {"ACODBARRAS", ftString, 14, "Código de Barras"},
    {"ADESCRICAO", ftString, 100, "Descrição"},
    {"QTDE", ftFloat, 0, "Qtde à comprar"},
    {"AUNIDADE", ftString, 6, "Und"},
    {"MARCA_ID", ftInteger, 0, "Código"},
    {"DESCR_MARCA", ftString, 60, "Descrição"},
    {"ACLASSE", ftInteger, 0, "Código"},
    {"DESCR_CLASSE", ftString, 30, "Descrição"},
    {"ASUBCLASSE", ftInteger, 0, "Código"},
    {"DESCR_SUBCLASSE", ftString, 30, "Descrição"},
    {"DH_NECESSIDADE", ftDateTime, 0, "Necessidade"},
    {"DH_LIMITE", ftDateTime, 0, "Limite"},
    {"TIPO", ftString, 1, "Tipo"},
    {"DETALHES", ftString, 5000, "Detalhes"},
    {"OBSERVACOES", ftString, 5000, "Observações"},
    {"NPRECOCOMPRA", ftFloat, 0, "Pr Compra"},
    {"MEDIA", ftFloat, 0, ""},
    {"APLICACAO", ftString, 5000, "Aplicação"},
};

QString F(const char* Nome) { return QString::fromLatin1(Nome); }

void Rotular(TDataSet& Dados, const TRotulo* Inicio, const TRotulo* Fim) {
    for (const TRotulo* r = Inicio; r != Fim; ++r)
        if (TField* f = Dados.FindField(F(r->Campo))) f->SetDisplayLabel(QString::fromUtf8(r->Rotulo));
}

}  // namespace dmFerramentaCalcSugestaoCompraModel_impl

using namespace dmFerramentaCalcSugestaoCompraModel_impl;

QString CamposProdutoFerramentas() { return QString::fromLatin1(CamposProduto); }
QString JuncoesProdutoFerramentas() { return QString::fromLatin1(JuncoesProduto); }

void PreencherQtdeProdutos(TDBContext Ctx, const IPeriodoPtr& Periodo) {
    const TDateTime ini = DateOf(VarToDateTime(Periodo->GetDataInicial()));
    const TDateTime fin = EndOfTheDay(VarToDateTime(Periodo->GetDataFinal()));
    uCompras::Executar(Ctx, QStringLiteral("delete from tbl_tmp_qtde_prod"), {});
    uCompras::Executar(Ctx, QString::fromLatin1(InsertSaidas),
                       {{"dt_ini", QVariant::fromValue(ini)},
                        {"dt_fin", QVariant::fromValue(fin)},
                        {"empresa", uCompras::CodigoEmpresa()}});
}

TFerramentaCalcSugestaoCompraModel::TFerramentaCalcSugestaoCompraModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("FerramentaCalcSugestaoCompraModel"));
    qryDados.setObjectName(QStringLiteral("qryDados"));
    if (Connection) {
        qryDados.SetDatabase(&Connection->GetDatabase());
        qryDados.SetTransaction(&Connection->GetTransaction());
    }
    qryDados.BeforeOpen = [this](TDataSet& D) { qryDadosBeforeOpen(D); };
    DSPDados.setObjectName(QStringLiteral("DSPDados"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&DSPDados);
    cdsDados.AddField(QStringLiteral("nQtdeMedia"), ftFloat, 0, fkCalculated);
    cdsDados.AddField(QStringLiteral("nQtdeSugerida"), ftFloat, 0, fkCalculated);
    cdsDados.AddField(QStringLiteral("PREVISAO_CONSUMO"), ftFloat, 0, fkCalculated);
    cdsDados.OnCalcFields = [this](TDataSet& D) { cdsDadosCalcFields(D); };
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnFilterRecord = [this](TDataSet& D, bool& Aceita) {
        for (const TFiltroCliente& f : FFiltros)
            if (!f.Aceita(D)) {
                Aceita = false;
                return;
            }
    };
    CriarResumo();
    LimparParametros();
}

TFerramentaCalcSugestaoCompraModel::~TFerramentaCalcSugestaoCompraModel() {
    cdsDados.Close();
    cdsResumo.Close();
}

void TFerramentaCalcSugestaoCompraModel::CriarResumo() {
    cdsResumo.setObjectName(QStringLiteral("cdsResumo"));
    for (const TCampoResumo& c : CamposResumo) cdsResumo.FieldDefs().Add(F(c.Nome), c.Tipo, c.Tamanho);
    cdsResumo.AddField(QStringLiteral("VR_ESTIMADO_CPR"), ftFloat, 0, fkCalculated);
    cdsResumo.OnCalcFields = [](TDataSet& D) {
        D.FieldByName(QStringLiteral("VR_ESTIMADO_CPR"))
            .SetAsFloat(D.FieldByName(QStringLiteral("QTDE")).AsFloat() *
                        D.FieldByName(QStringLiteral("NPRECOCOMPRA")).AsFloat());
    };
    cdsResumo.BeforePost = [this](TDataSet& D) { cdsResumoBeforePost(D); };
    cdsResumo.CreateDataSet();
    for (const TCampoResumo& c : CamposResumo)
        if (*c.Rotulo) cdsResumo.FieldByName(F(c.Nome)).SetDisplayLabel(QString::fromUtf8(c.Rotulo));
    FormatarCampos(cdsResumo, {{"QTDE", FormatoQtde},
                               {"MARCA_ID", "00000"},
                               {"ACLASSE", "00000"},
                               {"ASUBCLASSE", "00000"},
                               {"DH_NECESSIDADE", "dd/mm/yyyy hh:nn"},
                               {"DH_LIMITE", "dd/mm/yyyy hh:nn"},
                               {"NPRECOCOMPRA", ",0.00"},
                               {"VR_ESTIMADO_CPR", ",0.00"}});
}

void TFerramentaCalcSugestaoCompraModel::LimparParametros() {
    FFiltroProdutos.clear();
    FDiasPeriodo = 0;
    FPeriodo.reset();
    FIncluirEmProcessoCompra = false;
}

double TFerramentaCalcSugestaoCompraModel::Arredondar(int Casas, double Valor) {
    const double escala = std::pow(10.0, Casas);
    // The tiny nudge keeps 2.675 (stored as 2.67499…) rounding up, as typed.
    return std::trunc(Valor * escala + 0.5 + 1e-9) / escala;
}

// ---- The search.

void TFerramentaCalcSugestaoCompraModel::MontarSQL() {
    const int setor = Config && Config->GetPermiteEmissaoRomaneio() ? 1001 : 1;
    QString sql = QStringLiteral(
                      "select b.selecionado, a.acodproduto, a.qtde, b.areferencia, b.acodbarras, b.adescricao, "
                      "b.fabricante_id, b.nome_fabr, b.aunidade, b.nestoquemin, b.nestoquemax, b.npontoressup, "
                      "b.nestoqatual, b.nprecovenda, b.nprecocompra, b.nprecocompra_nf, b.aclasse, b.desc_classe, "
                      "b.asubclasse, b.desc_subclasse, b.icodforn, b.nome_forn, b.dultimacompra, b.dultimavenda, "
                      "b.dult_atlz_preco, b.marca_id, b.descr_marca, b.codigo_produto, b.nestoqatual_disp_vendas, "
                      "b.media, b.dias, b.aplicacao, b.m_01, b.m_02, b.m_03, b.m_04, b.aembalagem "
                      "from (select acodproduto, cast(qtde as double precision) qtde from tbl_tmp_qtde_prod) a "
                      "inner join (select distinct 'F' selecionado, ") +
                  QString::fromLatin1(CamposProduto) +
                  QStringLiteral(
                      ", coalesce(e.nestoqatual, 0) nestoqatual_disp_vendas, p.aembalagem, "
                      "coalesce(trim(replace(replace(cast(substring(p.aobservacao from 1 for 5000) as "
                      "varchar(5000) character set iso8859_1) collate pt_br, ascii_char(13), ' '), "
                      "ascii_char(10), ' ')), '') aplicacao, "
                      "scp.codigo_produto, coalesce(mv.m_01, 0) m_01, coalesce(mv.m_02, 0) m_02, "
                      "coalesce(mv.m_03, 0) m_03, coalesce(mv.m_04, 0) m_04, coalesce(mv.media, 0) media, "
                      "cast(3 as integer) dias "
                      "from produtos p "
                      "  left join produtos_estoque e on (p.acodproduto = e.acodproduto "
                      "and e.acodempresa = p.acodempresa and e.setor_id = %1) ")
                      .arg(setor) +
                  QString::fromLatin1(JuncoesProduto) +
                  QStringLiteral(
                      "  left join solicitacoes_compras scp on ((p.acodproduto = scp.codigo_produto) "
                      "and (scp.status in ('A','P'))) "
                      // The averages of the company at work; a product it never sold has no row: zeros.
                      "  left join tbl_media_vendas_prod mv on (p.acodproduto = mv.acodproduto "
                      "and mv.acodempresa = :empresa) "
                      "where p.tipoproduto not in ('2','3') and p.acodempresa = :empresa ");
    if (!FIncluirEmProcessoCompra) sql += QStringLiteral("and scp.codigo_produto is null ");
    if (!FFiltroProdutos.trimmed().isEmpty()) sql += QStringLiteral(" and ") + FFiltroProdutos;
    sql += QStringLiteral(") b on (a.acodproduto = b.acodproduto) order by b.aclasse, b.adescricao");
    qryDados.SQL().SetText(sql);
    cdsDados.Params().Clear();
    cdsDados.Params().CreateParam(ftString, QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
}

bool TFerramentaCalcSugestaoCompraModel::Pesquisar() {
    if (!FPeriodo || FPeriodo->GetDataInicial().isNull() || FPeriodo->GetDataFinal().isNull())
        throw uAppCore::EValidationError(Tx("Informe um período válido e tente novamente"));
    MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    AplicarFiltros();
    return !cdsDados.IsEmpty();
}

void TFerramentaCalcSugestaoCompraModel::qryDadosBeforeOpen(TDataSet&) {
    PreencherQtdeProdutos({qryDados.Database(), qryDados.Transaction()}, FPeriodo);
}

void TFerramentaCalcSugestaoCompraModel::cdsDadosAfterOpen(TDataSet& D) {
    Rotular(D, std::begin(RotulosDados), std::end(RotulosDados));
    for (const char* c : {"QTDE", "NESTOQUEMIN", "NESTOQUEMAX", "NPONTORESSUP", "NESTOQATUAL", "nQtdeMedia",
                          "nQtdeSugerida", "NESTOQATUAL_DISP_VENDAS", "PREVISAO_CONSUMO", "MEDIA", "M_01", "M_02",
                          "M_03", "M_04", "AEMBALAGEM"})
        D.FieldByName(F(c)).SetDisplayFormat(F(FormatoQtde));
    FormatarCamposProduto(D);
}

void FormatarCamposProduto(TDataSet& D) {
    FormatarCampos(D, {{"NPRECOVENDA", ",0.00"},
                       {"NPRECOCOMPRA", ",0.00"},
                       {"NPRECOCOMPRA_NF", ",0.00"},
                       {"FABRICANTE_ID", "000000"},
                       {"ICODFORN", "000000"},
                       {"MARCA_ID", "00000"},
                       {"ACLASSE", "00000"},
                       {"ASUBCLASSE", "00000"},
                       {"DULTIMACOMPRA", "dd/mm/yyyy"},
                       {"DULTIMAVENDA", "dd/mm/yyyy"},
                       {"DULT_ATLZ_PRECO", "dd/mm/yyyy"}});
}

void TFerramentaCalcSugestaoCompraModel::cdsDadosCalcFields(TDataSet& D) {
    TField& media = D.FieldByName(QStringLiteral("nQtdeMedia"));
    TField& previsao = D.FieldByName(QStringLiteral("PREVISAO_CONSUMO"));
    TField& sugerida = D.FieldByName(QStringLiteral("nQtdeSugerida"));
    double consumo = 0;
    if (FCalcSobreMediaMensal) {
        // 26 selling days make a month.
        consumo = Arredondar(2, D.FieldByName(QStringLiteral("MEDIA")).AsFloat() / 26);
    } else if (FDiasPeriodo < 1) {
        media.SetAsFloat(0);
        previsao.SetAsFloat(0);
        sugerida.SetAsFloat(0);
        return;
    } else {
        consumo = Arredondar(2, D.FieldByName(QStringLiteral("QTDE")).AsFloat() / FDiasPeriodo);
    }
    media.SetAsFloat(consumo);
    const double prev = Arredondar(0, D.FieldByName(QStringLiteral("DIAS")).AsInteger() * consumo);
    previsao.SetAsFloat(prev);
    sugerida.SetAsFloat(std::max(0.0, D.FieldByName(QStringLiteral("NESTOQUEMIN")).AsFloat() + prev -
                                          D.FieldByName(QStringLiteral("NESTOQATUAL_DISP_VENDAS")).AsFloat()));
}

// ---- Marks and the list's filters.

void TFerramentaCalcSugestaoCompraModel::MarcarTodos(bool Marcar) {
    if (!cdsDados.Active()) return;
    const QString valor = Marcar ? QStringLiteral("T") : QStringLiteral("F");
    ParaCadaLinha(cdsDados, [&](int, int) {
        cdsDados.Edit();
        cdsDados.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(valor);
        cdsDados.Post();
    });
}

TFerramentaCalcSugestaoCompraModel::TFiltroCliente TFerramentaCalcSugestaoCompraModel::InterpretarFiltro(
    const QString& Expressao) {
    // The screen's comparisons, numbers as %g writes them.
    static const QRegularExpression comparacao(
        QStringLiteral("^\\(\\s*(previsao_consumo|media)\\s*(=|<>|<=|>=|<|>)\\s*([-+0-9.eE]+)\\s*\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression entre(
        QStringLiteral("^\\(\\s*(previsao_consumo|media)\\s+between\\s+([-+0-9.eE]+)\\s+and\\s+([-+0-9.eE]+)\\s*\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sugestao(QStringLiteral("^\\(\\s*nqtdesugerida\\s*>\\s*0\\s*\\)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString texto = Expressao.trimmed();
    auto numero = [&](const QString& t) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok) throw uAppCore::EValidationError(Format(Tx("Filtro inválido: %s"), {texto}));
        return v;
    };
    if (sugestao.match(texto).hasMatch())
        return {texto, [](TDataSet& D) { return D.FieldByName(QStringLiteral("nQtdeSugerida")).AsFloat() > 0; }};
    if (const auto m = entre.match(texto); m.hasMatch()) {
        const QString campo = m.captured(1);
        const double a = numero(m.captured(2)), b = numero(m.captured(3));
        return {texto, [campo, a, b](TDataSet& D) {
                    const double v = D.FieldByName(campo).AsFloat();
                    return v >= a && v <= b;
                }};
    }
    if (const auto m = comparacao.match(texto); m.hasMatch()) {
        const QString campo = m.captured(1), op = m.captured(2);
        const double a = numero(m.captured(3));
        return {texto, [campo, op, a](TDataSet& D) {
                    const double v = D.FieldByName(campo).AsFloat();
                    if (op == u"=") return v == a;
                    if (op == u"<>") return v != a;
                    if (op == u"<") return v < a;
                    if (op == u"<=") return v <= a;
                    if (op == u">") return v > a;
                    return v >= a;
                }};
    }
    throw uAppCore::EValidationError(Format(Tx("Filtro inválido: %s"), {texto}));
}

void TFerramentaCalcSugestaoCompraModel::AplicarFiltros() {
    if (!cdsDados.Active()) return;
    cdsDados.SetFiltered(false);
    cdsDados.SetFiltered(!FFiltros.empty());
}

void TFerramentaCalcSugestaoCompraModel::AdicionarFiltro(const QString& Expressao) {
    if (!Expressao.trimmed().isEmpty()) {
        TFiltroCliente f = InterpretarFiltro(Expressao);
        const bool existe = std::any_of(FFiltros.begin(), FFiltros.end(),
                                        [&](const TFiltroCliente& x) { return x.Texto == f.Texto; });
        if (!existe) FFiltros.push_back(std::move(f));
    }
    AplicarFiltros();
}

void TFerramentaCalcSugestaoCompraModel::SetApenasComSugestao(bool Valor) {
    FApenasComSugestao = Valor;
    const QString texto = QStringLiteral("(nqtdesugerida > 0)");
    std::erase_if(FFiltros, [&](const TFiltroCliente& x) { return x.Texto == texto; });
    AdicionarFiltro(Valor ? texto : QString());
}

void TFerramentaCalcSugestaoCompraModel::LimparFiltros() {
    FFiltros.clear();
    SetApenasComSugestao(FApenasComSugestao);
}

QStringList TFerramentaCalcSugestaoCompraModel::Filtros() const {
    QStringList l;
    for (const TFiltroCliente& f : FFiltros) l << f.Texto;
    return l;
}

void TFerramentaCalcSugestaoCompraModel::SemFiltros(const std::function<void()>& Acao) {
    const bool filtrado = cdsDados.Filtered();
    const TBookmark atual = cdsDados.GetBookmark();
    cdsDados.DisableControls();
    try {
        cdsDados.SetFiltered(false);
        Acao();
        cdsDados.SetFiltered(filtrado);
        if (cdsDados.BookmarkValid(atual)) cdsDados.GotoBookmark(atual);
    } catch (...) {
        cdsDados.SetFiltered(filtrado);
        cdsDados.EnableControls();
        throw;
    }
    cdsDados.EnableControls();
}

void TFerramentaCalcSugestaoCompraModel::SetDiasCompra(int Dias) {
    if (!cdsDados.Active()) return;
    if (cdsDados.State() == dsEdit || cdsDados.State() == dsInsert) cdsDados.Post();
    SemFiltros([&] {
        for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next()) {
            cdsDados.Edit();
            cdsDados.FieldByName(QStringLiteral("DIAS")).SetAsInteger(Dias);
            cdsDados.Post();
        }
    });
}

// ---- The summary.

void TFerramentaCalcSugestaoCompraModel::ValidarSelecao() {
    bool achou = false;
    if (cdsDados.Active()) {
        if (cdsDados.State() == dsEdit) cdsDados.Post();
        SemFiltros([&] {
            for (cdsDados.First(); !cdsDados.Eof() && !achou; cdsDados.Next())
                achou = cdsDados.FieldByName(QStringLiteral("SELECIONADO")).AsString() == u"T";
        });
    }
    if (!achou)
        throw uAppCore::EValidationError(Tx("Nenhum item foi selecionado.\r\nPor favor, selecione pelo menos um "
                                            "item da lista antes de continuar."));
}

void TFerramentaCalcSugestaoCompraModel::LimparResumo() {
    FLimpandoResumo = true;
    try {
        if (cdsResumo.State() == dsEdit || cdsResumo.State() == dsInsert) cdsResumo.Cancel();
        cdsResumo.MergeChangeLog();
        cdsResumo.EmptyDataSet();
    } catch (...) {
        FLimpandoResumo = false;
        throw;
    }
    FLimpandoResumo = false;
}

void TFerramentaCalcSugestaoCompraModel::GerarResumo(bool QtdeSugerida) {
    LimparResumo();
    const TDateTime amanha = EndOfTheDay(IncDay(Date(), 1));
    const TDateTime depois = EndOfTheDay(IncDay(Date(), 2));
    auto copiar = [&](const char* Destino, const char* Origem) {
        cdsResumo.FieldByName(F(Destino)).SetValue(cdsDados.FieldByName(F(Origem)).Value());
    };
    cdsResumo.DisableControls();
    try {
        SemFiltros([&] {
            for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next()) {
                if (cdsDados.FieldByName(QStringLiteral("SELECIONADO")).AsString() != u"T") continue;
                cdsResumo.Append();
                for (const auto& [destino, origem] :
                     {std::pair{"ACODPRODUTO", "ACODPRODUTO"}, {"AREFERENCIA", "AREFERENCIA"},
                      {"ACODBARRAS", "ACODBARRAS"}, {"ADESCRICAO", "ADESCRICAO"}, {"AUNIDADE", "AUNIDADE"},
                      {"MARCA_ID", "MARCA_ID"}, {"DESCR_MARCA", "DESCR_MARCA"}, {"ACLASSE", "ACLASSE"},
                      {"DESCR_CLASSE", "DESC_CLASSE"}, {"ASUBCLASSE", "ASUBCLASSE"},
                      {"DESCR_SUBCLASSE", "DESC_SUBCLASSE"}, {"NPRECOCOMPRA", "NPRECOCOMPRA"}, {"MEDIA", "MEDIA"}})
                    copiar(destino, origem);
                cdsResumo.FieldByName(QStringLiteral("APLICACAO"))
                    .SetAsString(cdsDados.FieldByName(QStringLiteral("APLICACAO")).AsString().left(5000).trimmed());
                copiar("QTDE", QtdeSugerida ? "nQtdeSugerida" : "QTDE");
                cdsResumo.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("R"));
                cdsResumo.FieldByName(QStringLiteral("DH_NECESSIDADE")).SetAsDateTime(amanha);
                cdsResumo.FieldByName(QStringLiteral("DH_LIMITE")).SetAsDateTime(depois);
                cdsResumo.Post();
            }
        });
    } catch (...) {
        if (cdsResumo.State() == dsInsert) cdsResumo.Cancel();
        cdsResumo.EnableControls();
        throw;
    }
    cdsResumo.First();
    cdsResumo.MergeChangeLog();
    cdsResumo.EnableControls();
}

void TFerramentaCalcSugestaoCompraModel::cdsResumoBeforePost(TDataSet& D) {
    if (FLimpandoResumo) return;
    const QString produto = D.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed();
    const QString descricao = D.FieldByName(QStringLiteral("ADESCRICAO")).AsString().trimmed();
    if (D.FieldByName(QStringLiteral("AUNIDADE")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(Format(Tx("A unidade do item %s - %s não foi informada.\r\nPor favor, "
                                                   "preencha a unidade antes de continuar."),
                                                {produto, descricao}));
    const double qtde = D.FieldByName(QStringLiteral("QTDE")).AsFloat();
    if (qtde < -0.001)
        throw uAppCore::EValidationError(Format(Tx("A quantidade do item %s - %s é inválida (%.2f).\r\nInforme "
                                                   "um valor maior ou igual a zero."),
                                                {produto, descricao, qtde}));
    const TDateTime hoje = Date();
    const TDateTime necessidade = DateOf(D.FieldByName(QStringLiteral("DH_NECESSIDADE")).AsDateTime());
    const TDateTime limite = DateOf(D.FieldByName(QStringLiteral("DH_LIMITE")).AsDateTime());
    if (necessidade < hoje)
        throw uAppCore::EValidationError(Format(
            Tx("A data de necessidade do item %s - %s não pode ser anterior à data atual."), {produto, descricao}));
    if (limite < hoje)
        throw uAppCore::EValidationError(
            Format(Tx("A data limite do item %s - %s não pode ser anterior à data atual."), {produto, descricao}));
    if (limite < necessidade)
        throw uAppCore::EValidationError(Format(
            Tx("A data de necessidade do item %s - %s não pode ser posterior à data limite."), {produto, descricao}));
    const QString tipo = D.FieldByName(QStringLiteral("TIPO")).AsString();
    if (tipo != u"R" && tipo != u"E")
        throw uAppCore::EValidationError(Format(Tx("O tipo de solicitação do item %s - %s é inválido.\r\nValores "
                                                   "aceitos: Rotineira ou Emergencial."),
                                                {produto, descricao}));
}

void TFerramentaCalcSugestaoCompraModel::CopiarParaTodos(const QString& Campo, TDataSet& Dados) {
    if (!Dados.Active() || Dados.IsEmpty()) return;
    if (Dados.State() == dsEdit || Dados.State() == dsInsert) Dados.Post();
    const QVariant valor = Dados.FieldByName(Campo).Value();
    ParaCadaLinha(Dados, [&](int Linha, int Total) {
        Progresso(Format(Tx("Processando... %d/%d"), {Linha, Total}));
        Dados.Edit();
        Dados.FieldByName(Campo).SetValue(valor);
        Dados.Post();
    });
}

// ---- The purchase requests.

bool TFerramentaCalcSugestaoCompraModel::GerarSolicitacoes() {
    Mensagem(Tx("Gerando as solicitações de compras..."));
    if (cdsResumo.State() == dsEdit || cdsResumo.State() == dsInsert) cdsResumo.Post();
    // "read_committed", "rec_version", "nowait", and no_auto_undo, which the numbering asks.
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    try {
        sessao->StartTransaction();
        FCancelar = false;
        FGerando = true;
        cdsResumo.DisableControls();
        cdsResumo.First();
        const int total = cdsResumo.RecordCount();
        if (FOnAndamento) FOnAndamento(0, total);
        const bool aprovar = Config && Config->GetAprovarSolicitCompraAuto();
        const TDBContext ctx = sessao->Contexto();
        auto sequencias = TSequencias::CreateComTransacao(*ctx.Database, *ctx.Transaction);
        const QString empresa = uCompras::CodigoEmpresa();
        const QString sql = QStringLiteral(
            "insert into solicitacoes_compras "
            " (id, codigo, descricao, dh_criacao, dh_necessidade, dh_limite, nome_solicitador, "
            "  tipo, origem, status, status_aprov, observacoes, codigo_produto, "
            "  referencia_produto, cod_barras_produto, descricao_produto, unidade_produto, qtde, "
            "  detalhes_produto, usuario_id, acodempresa) "
            "values "
            " (gen_id(gen_solicitacoes_compras_id, 1), :codigo, :descricao, :dh_criacao, :dh_necessidade, "
            "  :dh_limite, :nome_solicitador, :tipo, 'L', 'A', :status_aprov, :observacoes, :codigo_produto, "
            "  :referencia_produto, :cod_barras_produto, :descricao_produto, :unidade_produto, :qtde, "
            "  :detalhes_produto, :usuario_id, :acodempresa)");
        auto valor = [this](const char* Campo) { return cdsResumo.FieldByName(F(Campo)).Value(); };
        int n = 0;
        while (!cdsResumo.Eof()) {
            if (FCancelar) throw Exception(Tx("Processo cancelado pelo usuário"));
            ++n;
            Mensagem(Format(Tx("Gerando as solicitações de compras... Item (%d/%d): %s-%s"),
                            {n, total, cdsResumo.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(),
                             cdsResumo.FieldByName(QStringLiteral("ADESCRICAO")).AsString()}));
            uCompras::Executar(
                ctx, sql,
                {{"codigo", sequencias->ProximoValorSequencia(QStringLiteral("SOLICITACOES_COMPRAS"), empresa, 1)},
                 {"descricao", Tx("SOLICITAÇÃO DE COMPRA GERADA VIA SUGESTÃO DE COMPRA")},
                 {"dh_criacao", QVariant::fromValue(Now())},
                 {"dh_necessidade", valor("DH_NECESSIDADE")},
                 {"dh_limite", valor("DH_LIMITE")},
                 {"nome_solicitador", uCompras::NomeUsuario()},
                 {"tipo", valor("TIPO")},
                 {"status_aprov", aprovar ? QStringLiteral("A") : QStringLiteral("P")},
                 {"observacoes", valor("OBSERVACOES")},
                 {"codigo_produto", valor("ACODPRODUTO")},
                 {"referencia_produto", valor("AREFERENCIA")},
                 {"cod_barras_produto", valor("ACODBARRAS")},
                 {"descricao_produto", valor("ADESCRICAO")},
                 {"unidade_produto", valor("AUNIDADE")},
                 {"qtde", valor("QTDE")},
                 {"detalhes_produto", valor("DETALHES")},
                 {"usuario_id", uCompras::CodigoUsuario()},
                 {"acodempresa", empresa}});
            cdsResumo.Next();
            if (FOnAndamento) FOnAndamento(n, total);
        }
        cdsResumo.EnableControls();
        FGerando = false;
        sessao->Commit();
    } catch (const std::exception& e) {
        if (cdsResumo.ControlsDisabled()) cdsResumo.EnableControls();
        FGerando = false;
        try {
            sessao->Rollback();
        } catch (...) {
        }
        const auto* ex = dynamic_cast<const Exception*>(&e);
        throw Exception(Format(Tx("Ocorreu um erro ao gerar as solicitações de compras: \r\nErro: %s"),
                               {ex ? ex->Message() : QString::fromLocal8Bit(e.what())}));
    }
    Reiniciar();
    return true;
}

void TFerramentaCalcSugestaoCompraModel::Reiniciar() {
    LimparResumo();
    LimparParametros();
    cdsSemelhantesResultados.Close();
    cdsSemelhantesResumo.Close();
    cdsDados.Close();
}

// ---- Side panels: created empty; each look-up replaces content and structure.

void PrepararSemelhantes(TClientDataSet& Dados, const char* Nome, uPaineisProduto::TVarianteSemelhantes Variante) {
    Dados.setObjectName(F(Nome));
    uPaineisProduto::CriarCamposSemelhantes(Dados, Variante);
}
void PrepararMediaVendas(TClientDataSet& Dados, const char* Nome) {
    Dados.setObjectName(F(Nome));
    uPaineisProduto::CriarCamposMedias(Dados);
}

void TFerramentaCalcSugestaoCompraModel::PrepararSemelhantesResultados() {
    PrepararSemelhantes(cdsSemelhantesResultados, "cdsSemelhantesResultados", uPaineisProduto::TVarianteSemelhantes::Sugestao);
}
void TFerramentaCalcSugestaoCompraModel::PrepararSemelhantesResumo() {
    PrepararSemelhantes(cdsSemelhantesResumo, "cdsSemelhantesResumo", uPaineisProduto::TVarianteSemelhantes::Sugestao);
}
void TFerramentaCalcSugestaoCompraModel::PrepararMediaVendasResultados() {
    PrepararMediaVendas(cdsMediaVendasResultados, "cdsMediaVendasResultados");
}
void TFerramentaCalcSugestaoCompraModel::PrepararMediaVendasSolicitacoes() {
    PrepararMediaVendas(cdsMediaVendasSolicitacoes, "cdsMediaVendasSolicitacoes");
}

void TFerramentaCalcSugestaoCompraModel::SeguirLinhas() {
    using uPaineisProduto::TPaineisProduto;
    const TPaineisProduto::TCampos campos{"ACODPRODUTO", "ACODPRODUTO", "AUNIDADE"};
    const auto sugestao = uPaineisProduto::TVarianteSemelhantes::Sugestao;
    PaineisResultados = std::make_unique<TPaineisProduto>(cdsDados, campos, &cdsSemelhantesResultados,
                                                          &cdsMediaVendasResultados, sugestao);
    PaineisResumo = std::make_unique<TPaineisProduto>(cdsResumo, campos, &cdsSemelhantesResumo,
                                                      &cdsMediaVendasSolicitacoes, sugestao);
    PaineisResumo->Suspenso = [this] { return FGerando; };
}

void ParaCadaLinha(TDataSet& Dados, const std::function<void(int Linha, int Total)>& Acao) {
    const TBookmark atual = Dados.GetBookmark();
    const int total = Dados.RecordCount();
    Dados.DisableControls();
    try {
        int n = 0;
        for (Dados.First(); !Dados.Eof(); Dados.Next()) Acao(++n, total);
        if (Dados.BookmarkValid(atual)) Dados.GotoBookmark(atual);
    } catch (...) {
        if (Dados.State() == dsEdit) Dados.Cancel();
        Dados.EnableControls();
        throw;
    }
    Dados.EnableControls();
}

void TFerramentaCalcSugestaoCompraModel::Progresso(const QString& Texto) {
    if (FOnProgresso) FOnProgresso(Texto);
}
void TFerramentaCalcSugestaoCompraModel::Mensagem(const QString& Texto) {
    if (FOnMensagem) FOnMensagem(Texto);
}
