#include "uEmissaoVenda.h"

#include "uEmissaoSaidaOutras.h"

#include <ActnList.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmNotas.h>
#include <fmDlgAutorizacao.h>
#include <ztDBEdits.h>

namespace EmissaoVenda {

QString SerieNFe() { return QStringLiteral("%1").arg(Config ? Config->GetSerieNFe() : 1, 3, 10, QLatin1Char('0')); }

QVariant AmbienteNFe() { return Config ? QVariant(int(Config->GetAmbiente())) : QVariant(); }

void ImprimirDANFEEnviarEmail(int NotaId) {
    TNotas::ImprimirDANFE(NotaId, !(Config && Config->GetEnviarXmlNFePorEmail()), 1, 1, QString(),
                          QStringLiteral("selecionar"));
    TNotas::EnviarEmailNFe(NotaId, [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    });
}

TAction* CriarAcaoMudaVendedor(TActionList& Acoes, QWidget& Form, TDBEdit& EdtVendedor) {
    auto* acao = new TAction(&Acoes, QStringLiteral("actMudaVendedor"));
    acao->SetCaption(QStringLiteral("Mudar o vendedor"));
    acao->SetShortCut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    acao->OnExecute = [&EdtVendedor](TAction&) {
        QString supervisor;
        if (!AutorizarSupervisor(supervisor, false)) return;
        EdtVendedor.SetReadOnly(false);
        EdtVendedor.setStyleSheet(QStringLiteral("background-color: white;"));
    };
    Form.addAction(acao);
    return acao;
}

void ImprimirNotaModelo1ComAviso(int NotaId) {
    try {
        ImprimirNotaModelo1(NotaId);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        // The note stays issued; it is reprinted from the note queries.
        MessageBox(Format(QString::fromUtf8("Ocorreu um erro na impressão da NF:\r\n%s\r\nPor favor, utilize a opção "
                                            "de consulta de Notas p/ tentar imprimir a nota."),
                          {e.Message()}),
                   QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
    }
}

}  // namespace EmissaoVenda
