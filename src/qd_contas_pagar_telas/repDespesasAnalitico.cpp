#include "repDespesasAnalitico.h"

#include "repCustomDespesasMensais.h"

#include <DB.h>
#include <DateUtils.h>
#include <Forms.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <uAppCoreExcecoes.h>

#include <algorithm>

struct TqrCustomDespesasAnalitico::TDefinicao {
    const char* Classe;
    const char* Titulo;
    bool PorCentroCusto;
    const char* Agrupador;  // the column header over the group
    const char* CampoCodigo;
    const char* CampoDescricao;
    const char* Rodape;
    // Group orders 0 to 3: the field and the text.
    const char* OrdensGrupo[4][2];
};

namespace repDespesasAnalitico_impl {

using TDefinicao = TqrCustomDespesasAnalitico::TDefinicao;

const TDefinicao PorCentroCusto{
    "TqrDespesasPorCentrosCustosAnalitico",
    "DESPESAS POR CENTROS DE CUSTO (ANALÍTICO)",
    true,
    "Centro de Custo",
    "COD_CENTRO_CUSTO",
    "DESCR_CENTRO_CUSTO",
    "Total do Centro de Custo:",
    {{"cc.codigo asc", "Centro de custo ordenado por: Código"},
     {"cc.codigo desc", "Centro de custo ordenado por: Código (decrescente)"},
     {"cc.descricao asc", "Centro de custo ordenado por: Descrição"},
     {"cc.descricao desc", "Centro de custo ordenado por: Descrição (descrescente)"}}};
const TDefinicao PorCategoria{"TqrDespesasPorCategoriasAnalitico",
                              "DESPESAS POR CATEGORIAS (ANALÍTICO)",
                              false,
                              "Categoria",
                              "COD_CATEGORIA",
                              "DESCR_CATEGORIA",
                              "Total da Categoria:",
                              {{"d.categoria_id asc", "Categorias ordenadas por: Código"},
                               {"d.categoria_id desc", "Categorias ordenadas por: Código (decrescente)"},
                               {"c.adescricao asc", "Categorias ordenadas por: Descrição"},
                               {"c.adescricao desc", "Categorias ordenadas por: Descrição (decrescente)"}}};

const char* const OrdensDespesas[8][2] = {{"d.numero asc", " Despesas ordenadas por: Número"},
                                          {"d.numero desc", " Despesas ordenadas por: Número (decrescente)"},
                                          {"d.descricao asc", " Despesas ordenadas por: Descrição"},
                                          {"d.descricao desc", " Despesas ordenadas por: Descrição (decrescente)"},
                                          {"d.dh_mov asc", " Despesas ordenadas por: Data"},
                                          {"d.dh_mov desc", " Despesas ordenadas por: Data (decrescente)"},
                                          {"d.valor asc", " Despesas ordenadas por: Valor"},
                                          {"d.valor desc", " Despesas ordenadas por: Valor (decrescente)"}};

const char* const CamposProcura[] = {
    "d.numero",
    "trim(replace(cast(d.descricao as varchar(60)), ASCII_CHAR(13)||ASCII_CHAR(10), ' '))",
    "trim(replace(cast(d.observacoes as varchar(2000)), ASCII_CHAR(13)||ASCII_CHAR(10), ' '))"};

const char* const RotulosCampos[][2] = {
    {"COD_CENTRO_CUSTO", "Código Centro Custo"}, {"DESCR_CENTRO_CUSTO", "Descrição Centro Custo"},
    {"NUM_DESPESA", "No. Despesa"},              {"DESCR_DESPESA", "Descrição Despesa"},
    {"DH_MOV", "Data Movimentação"},             {"DT_COMPETENCIA", "Data Competência"},
    {"COD_FORNECEDOR", "Código Fornecedor"},     {"NOME_FORNECEDOR", "Nome Fornecedor"},
    {"COD_CATEGORIA", "Código Categoria"},       {"DESCR_CATEGORIA", "Descrição Categoria"},
    {"NUM_DOC", "No. Documento"},                {"VALOR", "Valor"}};

const char* const FormatosCampos[][2] = {{"COD_CENTRO_CUSTO", "00000"}, {"COD_CATEGORIA", "0000"},
                                         {"NUM_DESPESA", "0000000000"},  {"COD_FORNECEDOR", "000000"},
                                         {"VALOR", "###,##0.00"}};

const QString NaoInformado = QString::fromUtf8("*** Não informado ***");

// The description of a code through the query facade; empty when not found.
QString Descrever(const char* Sql, const char* Formato, const QVariant& Codigo) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QString::fromUtf8(Sql));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo.toInt());
    q->Open();
    if (q->Eof()) return QString();
    return Format(QString::fromUtf8(Formato), {q->FieldByName(QStringLiteral("codigo")).AsInteger(),
                                               q->FieldByName(QStringLiteral("descricao")).AsString()});
}

int Indice(const QVariant& Valor, int Padrao) { return VarIsNull(Valor) ? Padrao : Valor.toInt(); }

}  // namespace repDespesasAnalitico_impl

using namespace repDespesasAnalitico_impl;

TqrCustomDespesasAnalitico::TqrCustomDespesasAnalitico(const TDefinicao& Definicao) : FDefinicao(Definicao) {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QString::fromUtf8(Definicao.Titulo));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    CriarComponentes();
}

void TqrCustomDespesasAnalitico::CriarComponentes() {
    const qreal largura = Page.WidthPx();
    TQRBand* linhas = QRBand1->ChildBand();
    linhas->Height = 48;
    qrlPeriodo = linhas->AddLabel(QString(), 0, 1, largura);
    qrlFiltros = linhas->AddLabel(QString(), 0, 16, largura);
    qrlOrdem = linhas->AddLabel(QString(), 0, 31, largura);
    for (TQRLabel* l : {qrlPeriodo, qrlFiltros, qrlOrdem}) l->Font = FonteRelatorio(9);

    const bool cc = FDefinicao.PorCentroCusto;
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        const char* Mascara;
    };
    // The description follows the number; the category report leaves it unheaded.
    const TColuna colunas[] = {{"Data Mov.", "DH_MOV", 0, 120, "dd/mm/yyyy hh:nn:ss"},
                               {"Compet.", "DT_COMPETENCIA", 124, 50, "mm/yyyy"},
                               {cc ? "Número" : "Despesa", "NUM_DESPESA", 178, 76, ""},
                               {cc ? "Descrição" : "", "DESCR_DESPESA", 258, 250, ""},
                               {"Fornecedor", "COD_FORNECEDOR", 512, 50, ""},
                               {"", "NOME_FORNECEDOR", 564, 220, ""},
                               {"Documento", "NUM_DOC", 788, 140, ""},
                               {"Valor", "VALOR", 932, largura - 932, ""}};
    TQRBand* titulos = AddBand(rbColumnHeader, 34, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(0xC0, 0xC0, 0xC0);
    titulos->AddLabel(QString::fromUtf8(FDefinicao.Agrupador), 0, 2, 300)->Font = FonteRelatorio(9, true);
    TQRBand* detalhe = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    for (const TColuna& c : colunas) {
        const bool valor = QLatin1String(c.Campo) == QLatin1String("VALOR");
        TQRLabel* t = titulos->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 18, std::max<qreal>(c.Width, 90));
        t->Font = FonteRelatorio(9, true);
        TQRDBText* v = detalhe->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(9);
        v->Mask = QString::fromUtf8(c.Mascara);
        if (valor) t->Alignment = v->Alignment = Qt::AlignRight;
    }

    TQRBand* rodape = AddBand(rbGroupFooter, 18, QStringLiteral("qrbRodapeGrupo"));
    TQRGroup* grupo = AddGroup(QStringLiteral("qrgGrupo"), [this] {
        return qryDados.FieldByName(QLatin1String(FDefinicao.CampoCodigo)).Value();
    }, rodape);
    grupo->ReprintOnNewPage = true;
    grupo->Header->Height = 16;
    grupo->Header->Color = QColor(0xE0, 0xE0, 0xE0);
    TQRDBText* codigo = grupo->Header->AddDBText(qryDados, QLatin1String(FDefinicao.CampoCodigo), 0, 1, 150);
    TQRDBText* descricao = grupo->Header->AddDBText(qryDados, QLatin1String(FDefinicao.CampoDescricao), 154, 1, 500);
    for (TQRDBText* t : {codigo, descricao}) {
        t->Font = FonteRelatorio(9, true);
        // qrdbDescricaoCentroCustoPrint: the cost-centre report names only
        // the missing description; the category report the code too.
        if (t == codigo && cc) continue;
        t->OnPrint = [](TQRCustomLabel&, QString& V) {
            if (V.trimmed().isEmpty()) V = NaoInformado;
        };
    }
    const auto soma = [this](TQRBand& Banda, const QString& Rotulo, bool Zerar) {
        TQRLabel* l = Banda.AddLabel(Rotulo, 700, 2, 228);
        l->Font = FonteRelatorio(9, true);
        l->Alignment = Qt::AlignRight;
        TQRExpr* e = Banda.AddExpr(TQRAggregate::Sum(qryDados, QStringLiteral("VALOR")), 932, 2, Page.WidthPx() - 932);
        e->Font = FonteRelatorio(9, true);
        e->Alignment = Qt::AlignRight;
        e->Mask = QStringLiteral("##,###,##0.00");
        e->ResetAfterPrint = Zerar;
    };
    soma(*rodape, QString::fromUtf8(FDefinicao.Rodape), true);
    TQRBand* sumario = AddBand(rbSummary, 40, QStringLiteral("qrbSummary"));
    soma(*sumario, QStringLiteral("Total Geral:"), false);
    TQRLabel* fim = sumario->AddLabel(QStringLiteral("******* FIM *******"), 0, 22, largura);
    fim->Font = FonteRelatorio(9, true);
    fim->Alignment = Qt::AlignHCenter;
}

void TqrCustomDespesasAnalitico::Preencher(IPeriodoPtr Periodo, const QVariant& Parametros) {
    const auto p = [&](int i) { return TqrCustomDespesasMensais::Parametro(Parametros, i); };
    qrlPeriodo->Caption = Periodo ? Periodo->AsString() : QString();
    qryDados.Close();
    qryDados.Campos = QStringLiteral(
        "cc.codigo cod_centro_custo, cc.descricao descr_centro_custo, d.categoria_id cod_categoria, "
        "c.adescricao descr_categoria, d.numero num_despesa, d.descricao descr_despesa, d.dh_mov, d.dt_competencia, "
        "d.num_doc, d.fornecedor_id cod_fornecedor, f.arazaosocial nome_fornecedor, d.valor");
    qryDados.Tabelas = QStringLiteral(
        "despesas d\r\n  left join fornecedor f on (d.fornecedor_id = f.acodfornecedor)\r\n"
        "  left join centro_custos cc on (d.centro_custo_id = cc.id)\r\n"
        "  left join categoria c on (d.categoria_id = c.acodcategoria)");
    qryDados.Condicoes.Clear();
    // Every value travels as a parameter: the text the user typed never
    // becomes part of the statement.
    QVariantMap valores;
    const QString texto = VarToStr(p(8));
    if (!texto.isEmpty()) {
        const int campo = Indice(p(7), -1);
        if (campo < 0 || campo > 2)
            throw uAppCore::EValidationError(QString::fromUtf8(
                "O campo para procura da despesa não foi informado corretamente. Verifique e tente novamente"));
        qryDados.Condicoes.Add(QString::fromUtf8(CamposProcura[campo]) + QStringLiteral(" like :texto"));
        valores[QStringLiteral("texto")] = texto.contains(u'%') ? texto : texto + u'%';
    }
    QStringList filtros;
    const bool competencia = Indice(p(5), 0) != 0;
    if (competencia) {
        qryDados.Condicoes.Add(QStringLiteral("d.dt_competencia between :dt_ini and :dt_fin"));
        valores[QStringLiteral("dt_ini")] = QVariant::fromValue(DateOf(VarToDateTime(Periodo->GetDataInicial())));
        valores[QStringLiteral("dt_fin")] = QVariant::fromValue(DateOf(VarToDateTime(Periodo->GetDataFinal())));
    } else {
        qryDados.Condicoes.Add(QStringLiteral("d.dh_mov between :dt_ini and :dt_fin"));
        valores[QStringLiteral("dt_ini")] = QVariant::fromValue(DateOf(VarToDateTime(Periodo->GetDataInicial())));
        valores[QStringLiteral("dt_fin")] =
            QVariant::fromValue(DateOf(VarToDateTime(Periodo->GetDataFinal())) + double(EncodeTime(23, 59, 59, 999)));
    }
    filtros << Format(QStringLiteral("Tipo de data: %s"),
                      {QString::fromUtf8(competencia ? "Data da Competência" : "Data do Movimento")});
    const auto restringir = [&](const QVariant& Codigo, const char* Condicao, const char* Nome, const char* Todos,
                                const char* Sql, const char* Formato) {
        if (VarIsNull(Codigo)) {
            filtros << QString::fromUtf8(Todos);
            return;
        }
        qryDados.Condicoes.Add(QString::fromUtf8(Condicao));
        valores[QLatin1String(Nome)] = Codigo.toInt();
        filtros << Descrever(Sql, Formato, Codigo);
    };
    restringir(p(1), "d.categoria_id = :categoria", "categoria", " Categoria: Todas",
               "select acodcategoria codigo, adescricao descricao from categoria where acodcategoria = :codigo",
               " Categoria: %.3d - %s");
    restringir(p(0), "cc.codigo in (:centro_custo)", "centro_custo", " Centro de Custo: Todos",
               "select codigo, descricao from centro_custos where codigo = :codigo", " Centro de Custo: %.5d - %s");
    restringir(p(2), "d.fornecedor_id in (:fornecedor)", "fornecedor", " Fornecedor: Todos",
               "select acodfornecedor codigo, arazaosocial descricao from fornecedor where acodfornecedor = :codigo",
               " Fornecedor: %.5d - %s");
    filtros.removeAll(QString());
    qrlFiltros->Caption = Format(QStringLiteral("Filtros: %s"), {filtros.join(QLatin1Char(','))});

    int grupo = Indice(p(3), 2), despesa = Indice(p(4), 0);
    if (grupo < 0 || grupo > 3) grupo = 2;
    if (despesa < 0 || despesa > 7) despesa = 0;
    qryDados.Ordem = QString::fromUtf8(FDefinicao.OrdensGrupo[grupo][0]) + QStringLiteral(", ") +
                     QLatin1String(OrdensDespesas[despesa][0]);
    qrlOrdem->Caption = QString::fromUtf8(FDefinicao.OrdensGrupo[grupo][1]) + u',' + QString::fromUtf8(OrdensDespesas[despesa][1]);
    qryDados.MontarSQL();
    qryDados.SQL().SetText(QStringLiteral("/* %1 */\r\n").arg(QLatin1String(FDefinicao.Classe)) + qryDados.SQL().Text());
    for (auto v = valores.cbegin(); v != valores.cend(); ++v) qryDados.ParamByName(v.key()).SetValue(v.value());
}

void TqrCustomDespesasAnalitico::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& f : FormatosCampos) DataSet.FieldByName(QLatin1String(f[0])).SetDisplayFormat(QLatin1String(f[1]));
    for (const auto& r : RotulosCampos) DataSet.FieldByName(QLatin1String(r[0])).SetDisplayLabel(QString::fromUtf8(r[1]));
}

template <class T>
void TqrCustomDespesasAnalitico::Rodar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    T relatorio;
    relatorio.Preencher(Periodo, Parametros);
    if (TqrCustomDespesasMensais::Parametro(Parametros, 6).toBool())
        relatorio.ExportarDados();
    else
        relatorio.PreviewModal();
    if (Application) Application->ProcessMessages();
}

TqrDespesasPorCentrosCustosAnalitico::TqrDespesasPorCentrosCustosAnalitico() : TqrCustomDespesasAnalitico(PorCentroCusto) {}

void TqrDespesasPorCentrosCustosAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Rodar<TqrDespesasPorCentrosCustosAnalitico>(Periodo, Parametros);
}

TqrDespesasPorCategoriasAnalitico::TqrDespesasPorCategoriasAnalitico() : TqrCustomDespesasAnalitico(PorCategoria) {}

void TqrDespesasPorCategoriasAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Rodar<TqrDespesasPorCategoriasAnalitico>(Periodo, Parametros);
}
