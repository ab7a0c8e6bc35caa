#include "repListagemEstacoes.h"

#include <Forms.h>
#include <uUtilidadesImpressao.h>

#include <memory>

TqrListagemEstacoes::TqrListagemEstacoes() {
    SetTitulo(QStringLiteral("LISTAGEM DE ESTACOES"));
    qryDados.SQL().SetText(QStringLiteral("/* Relatorio de Estacoes */\n"
                                          "select e.id codigo, e.nome_desc descricao, s.nome setor, marca, modelo, "
                                          "num_serie, cast(null as integer) num_seq\n"
                                          "from estacoes e\n"
                                          "  left join setores_emp s on (e.setor_id = s.id)\n"
                                          "  left join ecf on (e.ecf_id = ecf.id)\n"
                                          "order by 1"));
    qrbColumnHeader->Height = 36;
    for (TQRLabel* l : {qrlCodigo, qrlDescricao}) l->Top = 18;
    qdbtDescricao->Width = 190;
    const struct {
        const char* Titulo;
        qreal Left, Width;
    } grupos[] = {{"Dados Estação", 0, 246}, {"Dados ECF", 384, 334}};
    for (const auto& g : grupos) {
        TQRLabel* l = qrbColumnHeader->AddLabel(QString::fromUtf8(g.Titulo), g.Left, 2, g.Width);
        l->Font = FonteRelatorio(11, true);
        l->Alignment = Qt::AlignHCenter;
    }
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
    } colunas[] = {{"Setor", "SETOR", 252, 126},   {"Marca", "MARCA", 384, 80},
                   {"Modelo", "MODELO", 470, 90},  {"Nº Série", "NUM_SERIE", 566, 96},
                   {"Num Seq.", "NUM_SEQ", 668, 50}};
    for (const auto& c : colunas) {
        qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 18, c.Width)->Font = FonteRelatorio(11, true);
        TQRDBText* t = qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        t->Font = FonteRelatorio(11);
        if (QLatin1String(c.Campo) == QLatin1String("NUM_SEQ"))
            t->OnPrint = [](TQRCustomLabel&, QString& Valor) {
                if (!Valor.isEmpty()) Valor = QStringLiteral("%1").arg(Valor.toInt(), 3, 10, QLatin1Char('0'));
            };
    }
}

void VisualizarListagem(TQuickRep& Relatorio) {
    ConfigurarImpressoraRelatorio(Relatorio, QString());
    Relatorio.PreviewModal();
    if (Application) Application->ProcessMessages();
}

void TqrListagemEstacoes::Visualizar() {
    auto rel = std::make_unique<TqrListagemEstacoes>();
    VisualizarListagem(*rel);
}
