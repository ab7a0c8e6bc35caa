#include "repAuditoriaExclusao.h"

#include <DB.h>

namespace repAuditoriaExclusao_impl {

// "0007 - NOME", or the code alone when the description is empty.
QString CodigoENome(const TField& Codigo, const TField& Nome) {
    return QStringLiteral("%1 - %2").arg(Codigo.AsInteger(), 4, 10, QLatin1Char('0')).arg(Nome.AsString());
}

}  // namespace repAuditoriaExclusao_impl

using namespace repAuditoriaExclusao_impl;

TqrAuditoriaExclusao::TqrAuditoriaExclusao() {
    SetTitulo(QStringLiteral("LOG DO SISTEMA"));
    Page.TopMargin = 5;
    qrbPeriodo = QRBand1->ChildBand();
    qrbPeriodo->Height = 18;
    qrlPeriodo = qrbPeriodo->AddLabel(QString(), 0, 1, 500);
    qrlPeriodo->Font = FonteRelatorio(11, true);
    qrbColumnHeader = AddBand(rbColumnHeader, 19, QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->Color = QColor(200, 200, 200);
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    struct TColuna {
        const char* Titulo;
        qreal Left, Width;
    };
    const TColuna colunas[] = {{"Data", 0, 72},    {"Hora", 76, 56},       {"Observação/Histórico", 136, 300},
                               {"Estação", 440, 140}, {"Usuário", 584, 134}};
    for (const TColuna& c : colunas)
        qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width)->Font = FonteRelatorio(11, true);
    TQRDBText* data = qrbDetail->AddDBText(qryDados, QStringLiteral("DATA"), 0, 1, 72);
    data->Mask = QStringLiteral("dd/mm/yyyy");
    TQRDBText* hora = qrbDetail->AddDBText(qryDados, QStringLiteral("HORA"), 76, 1, 56);
    hora->Mask = QStringLiteral("hh:nn:ss");
    qrdbObservacoes = qrbDetail->AddDBText(qryDados, QStringLiteral("OBSERVACOES"), 136, 1, 300);
    TQRLabel* estacao = qrbDetail->AddLabel(QString(), 440, 1, 140);
    estacao->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = CodigoENome(qryDados.FieldByName(QStringLiteral("SESTACAO")),
                            qryDados.FieldByName(QStringLiteral("NOME_DESC")));
    };
    TQRLabel* usuario = qrbDetail->AddLabel(QString(), 584, 1, 134);
    usuario->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = CodigoENome(qryDados.FieldByName(QStringLiteral("ACODUSUARIO")),
                            qryDados.FieldByName(QStringLiteral("ANOMEUSUARIO")));
    };
    for (TQRCustomLabel* l : std::initializer_list<TQRCustomLabel*>{data, hora, qrdbObservacoes, estacao, usuario})
        l->Font = FonteRelatorio(10);
}

void TqrAuditoriaExclusao::DefinirFiltro(const TFiltroAuditoria& Filtro) {
    QStringList sql{QStringLiteral("select l.data, l.hora, l.observacoes, l.acodusuario, l.tipo, "),
                    QStringLiteral("u.anomeusuario, l.sestacao, e.nome_desc, l.arq_xml"),
                    QStringLiteral("from log_sys l inner join usuarios u"),
                    QStringLiteral("on (l.acodusuario = u.acodusuario) inner join estacoes e"),
                    QStringLiteral("on (l.sestacao = e.id)"),
                    QStringLiteral("where l.data between :dt_ini and :dt_fin")};
    if (!Filtro.Usuario.isNull()) sql << QStringLiteral(" and l.acodusuario = :acodusuario");
    const QString texto = Filtro.Observacao.trimmed();
    // A parameter, not the text itself: a quote typed there stays a quote.
    if (!texto.isEmpty()) sql << QStringLiteral(" and l.observacoes like :observacoes");
    if (!Filtro.Tipo.isEmpty()) sql << QStringLiteral(" and l.tipo = :tipo ");
    sql << QStringLiteral("order by l.data, l.hora, l.tipo");
    qryDados.Close();
    qryDados.SQL().SetText(sql.join(u'\n'));
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetValue(Filtro.DataIni);
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetValue(Filtro.DataFin);
    if (!Filtro.Usuario.isNull()) qryDados.ParamByName(QStringLiteral("acodusuario")).SetValue(Filtro.Usuario);
    if (!texto.isEmpty())
        qryDados.ParamByName(QStringLiteral("observacoes")).SetAsString(QLatin1Char('%') + texto + QLatin1Char('%'));
    if (!Filtro.Tipo.isEmpty()) qryDados.ParamByName(QStringLiteral("tipo")).SetAsString(Filtro.Tipo);
    qrlPeriodo->Caption = TextoPeriodo(Filtro.DataIni, Filtro.DataFin);
    qrbDetail->Height = Filtro.ObservacaoCompleta ? 34 : 16;
    qrdbObservacoes->WordWrap = Filtro.ObservacaoCompleta;
    qrdbObservacoes->Height = Filtro.ObservacaoCompleta ? 32 : 0;
}
