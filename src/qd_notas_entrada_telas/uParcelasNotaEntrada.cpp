#include "uParcelasNotaEntrada.h"

#include "uItensNotaEntrada.h"

#include <DB.h>
#include <Forms.h>
#include <fmDlgNFCPCR.h>

namespace ParcelasNotaEntrada {

void Preencher(TfrmDlgNFCPCR& Dialogo, TDataSet& Dados, const QList<TContaItemGen>& Mantidas, const QString& Numero,
               const QString& Tipo) {
    const auto vr = [&Dados](const char* Nome) {
        TField& f = Dados.FieldByName(QString::fromLatin1(Nome));
        return f.IsNull() ? Currency() : f.AsCurrency();
    };
    Dialogo.MostrarPrioridade(true);
    Dialogo.SetTipo(Tipo);
    Dialogo.SetDataEmissao(Dados.FieldByName(QStringLiteral("DVENDA")).AsDateTime());
    Dialogo.SetValores(vr("VALOR_CONTABIL"), vr("VALOR_IPI"), vr("VALOR_FRETE"), vr("OUTRAS_DESPESAS"),
                       vr("VALOR_AGREGADO"), vr("VALOR_SEGURO"));
    Dialogo.SetDocumento(QStringLiteral("N") + Numero);
    for (const TContaItemGen& m : Mantidas) {
        // A fresh record: only the dates and the value come across.
        TContaItemGen novo;
        novo.DataEmissao = m.DataEmissao;
        novo.DataVencimento = m.DataVencimento;
        novo.Valor = m.Valor;
        Dialogo.AdicionarParcela(novo);
    }
}

bool Gerar(TItensNotaEntrada& Nota, QList<TContaItemGen>& Mantidas, const QString& Numero, const QString& Tipo,
           const std::function<void()>& ValidarCredito) {
    Nota.ValidarNotaCalculada();
    if (ValidarCredito) ValidarCredito();
    TFormPtr<TfrmDlgNFCPCR> dialogo(TForm::Create<TfrmDlgNFCPCR>());
    Preencher(*dialogo, Nota.Dados(), Mantidas, Numero, Tipo);
    if (dialogo->ShowModal() != mrOk) return false;
    QList<TContaItemGen> novas;
    for (const TContaItemGen& p : dialogo->Parcelas()) {
        TContaItemGen copia;
        copia.Assign(p);
        novas << copia;
    }
    Mantidas = novas;
    return true;
}

}  // namespace ParcelasNotaEntrada
