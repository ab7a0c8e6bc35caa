/*
 * Prints requisitions in three nested groups above a detail band of product lines. The base
 * constructor builds the whole layout from a small description of the first group, and each
 * derived class only supplies that description. Criar picks the derived class and then calls
 * Preparar, which writes and binds the statement. The ordering text ties the two halves together:
 * the constructor stores it and Preparar appends it, so that rows of one first group arrive
 * together.
 */
#include "repListaRequisicao.h"

#include "dmRequisicoes.h"

#include <DateUtils.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>

namespace repListaRequisicao_impl {

constexpr qreal FonteLista = 10;

// Adds fixed bold text. The text is read as UTF-8 because headings carry accents, while Valor
// reads plain field names.
TQRLabel* Titulo(TQRBand& Banda, const char* Texto, qreal Left, qreal Top, qreal Width,
                 Qt::Alignment Alinhamento = Qt::AlignLeft) {
    TQRLabel* l = Banda.AddLabel(QString::fromUtf8(Texto), Left, Top, Width);
    l->Font = FonteRelatorio(FonteLista, true);
    l->Alignment = Alinhamento;
    return l;
}

// Adds text bound to a field in the regular weight. The control is returned so that a caller can
// change it, as the first group does to make its values bold.
TQRDBText* Valor(TQRBand& Banda, TDataSet& Dados, const char* Campo, qreal Left, qreal Top, qreal Width,
                 const char* Mascara = nullptr, Qt::Alignment Alinhamento = Qt::AlignLeft) {
    TQRDBText* t = Banda.AddDBText(Dados, QString::fromLatin1(Campo), Left, Top, Width);
    t->Font = FonteRelatorio(FonteLista);
    t->Alignment = Alinhamento;
    if (Mascara) t->Mask = QString::fromLatin1(Mascara);
    return t;
}

// The list's state texts; a requisition's own states outside them ("B") print empty.
const char* const CaseStatusLista =
    " case r.status  when 'A' then 'Aberto'  when 'P' then 'Atend. Parcial'  when 'T' then 'Total Atend.'  when 'F' "
    "then 'Finalizado'  when 'C' then 'Cancelado' end descstatus, ";

}  // namespace repListaRequisicao_impl

namespace lrq = repListaRequisicao_impl;

// The description is a temporary of the derived constructor, so what is needed later is copied out
// of it: the ordering into FOrdem and the break field into the string captured below.
TqrListaRequisicao::TqrListaRequisicao(const TPrimeiroGrupo& Grupo) : FOrdem(QString::fromLatin1(Grupo.Ordem)) {
    UsarTransacaoRO(qryDados);
    const QString campo = QString::fromLatin1(Grupo.Campo);
    // The groups are added from the outermost to the innermost: first group, state, requisition.
    qrgPrimeiro = AddGroup(QStringLiteral("qrgPrimeiro"), [this, campo] { return qryDados.FieldByName(campo).Value(); },
                           nullptr);
    qrgPrimeiro->Header->Height = 22;
    lrq::Titulo(*qrgPrimeiro->Header, Grupo.Rotulo, 0, 3, 120);
    qreal left = 122;
    // With a code, it takes 122 to 172 and the name moves to 174; without one, the name starts at
    // 122. The mask prints code 7 as 0007.
    if (Grupo.CampoCodigo) {
        lrq::Valor(*qrgPrimeiro->Header, qryDados, Grupo.CampoCodigo, left, 3, 50, "0000")->Font =
            FonteRelatorio(lrq::FonteLista, true);
        left += 52;
    }
    lrq::Valor(*qrgPrimeiro->Header, qryDados, Grupo.CampoNome, left, 3, 500)->Font = FonteRelatorio(lrq::FonteLista, true);
    qrgPrimeiro->Header->AddShape(qrsHorLine, 0, 20, 718, 1);

    qrgStatus = AddGroup(QStringLiteral("qrgStatus"), [this] { return qryDados.FieldByName(QStringLiteral("STATUS")).Value(); },
                         nullptr);
    qrgStatus->Header->Height = 38;
    lrq::Titulo(*qrgStatus->Header, "STATUS:", 20, 2, 70);
    lrq::Valor(*qrgStatus->Header, qryDados, "DESCSTATUS", 92, 2, 200);
    // These positions are shared by the headings in the state header and the values in the
    // requisition header, which keeps them aligned. The last column ends at 470 + 248 = 718, the
    // width of the rule above.
    const qreal colunas[] = {20, 90, 220, 470};
    lrq::Titulo(*qrgStatus->Header, "N° REQ", colunas[0], 20, 68);
    lrq::Titulo(*qrgStatus->Header, "DATA/HORA ATD", colunas[1], 20, 128);
    lrq::Titulo(*qrgStatus->Header, Grupo.Colunas[0].Titulo, colunas[2], 20, 248);
    lrq::Titulo(*qrgStatus->Header, Grupo.Colunas[1].Titulo, colunas[3], 20, 248);

    // Breaking on the id prints the requisition's own data once, however many lines it has. The
    // header also carries the headings of the product lines.
    qrgRequisicao = AddGroup(QStringLiteral("qrgRequisicao"),
                             [this] { return qryDados.FieldByName(QStringLiteral("ID")).Value(); }, nullptr);
    qrgRequisicao->Header->Height = 36;
    TQRBand& req = *qrgRequisicao->Header;
    lrq::Valor(req, qryDados, "ID", colunas[0], 2, 68, "000000");
    lrq::Valor(req, qryDados, "DH_LANC", colunas[1], 2, 128, "dd/mm/yyyy hh:nn");
    lrq::Valor(req, qryDados, Grupo.Colunas[0].Campo, colunas[2], 2, 248);
    lrq::Valor(req, qryDados, Grupo.Colunas[1].Campo, colunas[3], 2, 248);
    // The positions and widths repeat those of the detail band below, so the two have to be
    // changed together.
    lrq::Titulo(req, "Codigo", 40, 19, 90);
    lrq::Titulo(req, "Descrição", 132, 19, 330);
    lrq::Titulo(req, "Qtde REQ.", 464, 19, 80, Qt::AlignRight);
    lrq::Titulo(req, "Qtde ATD.", 546, 19, 80, Qt::AlignRight);
    lrq::Titulo(req, "Qtde REST.", 628, 19, 86, Qt::AlignRight);

    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetalhe"));
    lrq::Valor(*detalhe, qryDados, "ACODPRODUTO", 40, 1, 90);
    lrq::Valor(*detalhe, qryDados, "ADESCRICAO", 132, 1, 330);
    lrq::Valor(*detalhe, qryDados, "QTDE_REQ", 464, 1, 80, "#,##0.###", Qt::AlignRight);
    lrq::Valor(*detalhe, qryDados, "QTDE_ATD", 546, 1, 80, "#,##0.###", Qt::AlignRight);
    lrq::Valor(*detalhe, qryDados, "QTDE_REST", 628, 1, 86, "#,##0.###", Qt::AlignRight);
    // A requisition without lines prints its row alone.
    detalhe->BeforePrint = [this](TQRBand&, bool& Imprimir) {
        // The left join returns a single row with a null product for such a requisition. Its group
        // headers still print, and only the empty line is held back.
        Imprimir = !qryDados.FieldByName(QStringLiteral("ACODPRODUTO")).IsNull();
    };
}

// The list reads what the requisitions write: the launch time, the attended
// time and the lines of requisicoes_items. A line is attended in full once its
// requisition was attended; the sector is the one its kind takes stock from.
void TqrListaRequisicao::Preparar(const TFiltros& Filtros) {
    // The same sector expression feeds the filter and the join to setores_emp, so the sector
    // filtered on is the one whose name is printed.
    const QString setor = TRequisicoes::CaseSetor();
    // The period is a condition in every case, so the where clause is never empty and the optional
    // ones can simply be joined with "and".
    QStringList condicoes{QStringLiteral("r.dh_lanc between :data_ini and :data_fin")};
    qryDados.Close();
    if (Filtros.RequisitanteId > 0) condicoes << QStringLiteral("r.requisitante_id = :requisitante_id");
    // Null and a never assigned variant are different states, and both leave the sector out.
    if (!VarIsNull(Filtros.SetorId) && Filtros.SetorId.isValid()) condicoes << setor + QStringLiteral(" = :setor_id");
    if (!Filtros.Tipo.isEmpty()) condicoes << QStringLiteral("r.tipo = :tipo");
    if (!Filtros.Status.isEmpty()) condicoes << QStringLiteral("r.status = :status");
    // The attended quantity depends only on dh_atend: a line of 5 gives 0 attended and 5 remaining
    // while it is null, then 5 and 0 once it is set. Product names are looked up in the
    // requisition's own company. The filter values are bound as parameters, while the sector, kind
    // and ordering texts become part of the statement.
    qryDados.SQL().SetText(
        QStringLiteral("select r.id, r.status, r.tipo, iif(r.dh_atend is null, 0, ri.qtde) as qtde_atd, ri.qtde as "
                       "qtde_req, (ri.qtde - iif(r.dh_atend is null, 0, ri.qtde)) as qtde_rest, ri.acodproduto, "
                       "p.adescricao, ") +
        QLatin1String(lrq::CaseStatusLista) + QStringLiteral(" u.anomeusuario, s.nome, ") + TRequisicoes::CaseTipo() +
        QStringLiteral(" descricao, r.dh_lanc, r.dh_atend, cast(r.observacoes as varchar(4000)) observacoes, "
                       "r.requisitante_id\n"
                       "from requisicoes r left join usuarios u on (r.requisitante_id = u.acodusuario) "
                       "left join setores_emp s on (s.id = ") +
        setor +
        QStringLiteral(") left join requisicoes_items ri on (r.id = ri.requisicao_id) "
                       "left join produtos p on (ri.acodproduto = p.acodproduto and p.acodempresa = r.acodempresa)\n"
                       "where ") +
        condicoes.join(QStringLiteral(" and ")) + QStringLiteral("\norder by ") + FOrdem);
    // Both ends are widened to whole days, so a period from the 3rd to the 5th includes a
    // requisition launched on the 5th at 18:00.
    qryDados.ParamByName(QStringLiteral("data_ini")).SetAsDateTime(DateOf(Filtros.DataIni));
    qryDados.ParamByName(QStringLiteral("data_fin")).SetAsDateTime(EndOfTheDay(Filtros.DataFin));
    // From here on each test repeats the one that added the condition, so a parameter is set only
    // when the statement contains it.
    if (Filtros.RequisitanteId > 0)
        qryDados.ParamByName(QStringLiteral("requisitante_id")).SetAsInteger(Filtros.RequisitanteId);
    if (!VarIsNull(Filtros.SetorId) && Filtros.SetorId.isValid())
        qryDados.ParamByName(QStringLiteral("setor_id")).SetAsInteger(Filtros.SetorId.toInt());
    if (!Filtros.Tipo.isEmpty()) qryDados.ParamByName(QStringLiteral("tipo")).SetAsString(Filtros.Tipo);
    if (!Filtros.Status.isEmpty()) qryDados.ParamByName(QStringLiteral("status")).SetAsString(Filtros.Status);
}

// The caller owns the returned report, which already has its statement and parameters. A value
// outside the enumeration falls to the list by requester.
std::unique_ptr<TqrListaRequisicao> TqrListaRequisicao::Criar(TAgrupamento Agrupamento, const TFiltros& Filtros) {
    std::unique_ptr<TqrListaRequisicao> r;
    switch (Agrupamento) {
    case agSetor: r = std::make_unique<TqrListaRequisicao_Setor>(); break;
    case agTipo: r = std::make_unique<TqrListaRequisicao_Tipo>(); break;
    default: r = std::make_unique<TqrListaRequisicao_Requisitante>(); break;
    }
    // Has to follow construction, since the statement ends with the ordering stored by the
    // constructor.
    r->Preparar(Filtros);
    return r;
}

// The break is on the requester's id, not the name, so two users with the same name stay apart.
// The ordering has to begin with the break field, or a group would come back in several pieces.
TqrListaRequisicao_Requisitante::TqrListaRequisicao_Requisitante()
    : TqrListaRequisicao({"REQUISITANTE_ID", "REQUISITANTE:", "REQUISITANTE_ID", "ANOMEUSUARIO",
                          "r.requisitante_id, r.id, r.status, ri.acodproduto",
                          {{"OBSERVAÇÃO", "OBSERVACOES"}, {"TIPO", "DESCRICAO"}}}) {}

// Here the name itself is the break and the first sort key, and no code is printed before it.
TqrListaRequisicao_Setor::TqrListaRequisicao_Setor()
    : TqrListaRequisicao({"NOME", "SETOR:", nullptr, "NOME", "s.nome, r.requisitante_id, r.id, r.status, ri.acodproduto",
                          {{"REQUISITANTE", "ANOMEUSUARIO"}, {"OBSERVAÇÃO", "OBSERVACOES"}}}) {}

// Breaks and sorts on the stored kind but prints its description, which Preparar returns as
// DESCRICAO.
TqrListaRequisicao_Tipo::TqrListaRequisicao_Tipo()
    : TqrListaRequisicao({"TIPO", "TIPO:", nullptr, "DESCRICAO", "r.tipo, r.requisitante_id, r.id, r.status, ri.acodproduto",
                          {{"REQUISITANTE", "ANOMEUSUARIO"}, {"OBSERVAÇÃO", "OBSERVACOES"}}}) {}
