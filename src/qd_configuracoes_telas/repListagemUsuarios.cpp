#include "repListagemUsuarios.h"

#include "repListagemEstacoes.h"

#include <memory>

TqrListagemUsuarios::TqrListagemUsuarios() {
    SetTitulo(QStringLiteral("LISTAGEM DE USUARIOS"));
    qryDados.SQL().SetText(QStringLiteral("/* Relatorio de Usuarios */\n"
                                          "select tipo, acodusuario codigo, anomeusuario descricao, afone, aemail\n"
                                          "from usuarios\n"
                                          "order by 1 desc, 2"));
    qrlDescricao->Caption = QStringLiteral("Nome");
    qrlDescricao->Width = qdbtDescricao->Width = 250;
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
    } colunas[] = {{"Fone", "AFONE", 312, 130}, {"Email", "AEMAIL", 448, 270}};
    for (const auto& c : colunas) {
        qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width)->Font = FonteRelatorio(11, true);
        qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width)->Font = FonteRelatorio(11);
    }
    qrgTipo = AddGroup(QStringLiteral("qrgTipo"),
                       [this] { return QVariant(qryDados.FieldByName(QStringLiteral("TIPO")).AsString()); }, nullptr);
    qrgTipo->Header->Height = 20;
    qrlTipo = qrgTipo->Header->AddLabel(QString(), 0, 2, 300);
    qrlTipo->Font = FonteRelatorio(12, true);
    qrlTipo->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = qryDados.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("G")
                    ? QStringLiteral("Grupos")
                    : QStringLiteral("Usuários");
    };
}

void TqrListagemUsuarios::Visualizar() {
    auto rel = std::make_unique<TqrListagemUsuarios>();
    VisualizarListagem(*rel);
}
