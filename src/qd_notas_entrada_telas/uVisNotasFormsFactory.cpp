#include "uVisNotasFormsFactory.h"

#include "fmVisCupom.h"
#include "fmVisNotasEnt.h"
#include "fmVisNotasSai.h"

#include <Forms.h>
#include <dmConsulta.h>
#include <uAppCore.h>

TVisNotasFormsFactory::TVisualizador TVisNotasFormsFactory::EscolherVisualizador(const QString& Tipo,
                                                                                 const QString& Modelo) {
    if (Modelo.compare(QStringLiteral("79")) >= 0)
        throw uAppCore::EValidationError(QString::fromUtf8("Não é possível abrir esse tipo de documento."));
    if (Tipo != QStringLiteral("S")) return vnEntrada;
    if (Modelo == QStringLiteral("37") || Modelo == QStringLiteral("59") || Modelo == QStringLiteral("65"))
        return vnCupom;
    return vnSaida;
}

void TVisNotasFormsFactory::AbrirNota(int NotaId, bool Cancelar) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select tipo, modelo from notas n where n.id = :id"));
    q->Params().ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->Open();
    if (q->IsEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("Documento não encontrado"));
    const TVisualizador qual = EscolherVisualizador(q->FieldByName(QStringLiteral("tipo")).AsString(),
                                                    q->FieldByName(QStringLiteral("modelo")).AsString());
    TfrmCustomVisNotas* form = nullptr;
    switch (qual) {
        case vnEntrada:
            form = TForm::Create<TfrmVisNotasEnt>();
            break;
        case vnSaida:
            form = TForm::Create<TfrmVisNotasSai>();
            break;
        case vnCupom:
            form = TForm::Create<TfrmVisCupom>();
            break;
    }
    try {
        form->AbrirNota(NotaId);
    } catch (...) {
        delete form;
        throw;
    }
    form->Show();
    if (Cancelar) form->ExecutarCancelamento();
}
