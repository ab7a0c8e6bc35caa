// The outbound layer's tests: an NF-e outbound note made of the layer (model
// 55, series 1, nothing sent), on the emission form's fixture, with regions
// whose sale rates differ (SP 18 %, RJ 20 %, AM 17 % with SUFRAMA) and
// customers in them.
#pragma once

#include "EmissaoFormTeste.h"

#include <fmCustomEmiNotaFiscalSai.h>

// No Q_OBJECT: the backup file takes the layer's class name.
class TfrmTesteEmiNotaSai : public TfrmCustomEmiNotaFiscalSai {
public:
    explicit TfrmTesteEmiNotaSai(QWidget* Owner = nullptr) : TfrmCustomEmiNotaFiscalSai(Owner) {}
    using TfrmCustomEmiNotaFiscalSai::BaixarEstoque;
    using TfrmCustomEmiNotaFiscalSai::cdsDados;
    using TfrmCustomEmiNotaFiscalSai::cdsItens;
    using TfrmCustomEmiNotaFiscalSai::FSessao;
    using TfrmCustomEmiNotaFiscalSai::InserirNota;

protected:
    QString ObterEspecie() override { return QStringLiteral("N"); }
    QString ObterModelo() override { return QStringLiteral("55"); }
    QString ObterStatusInicial() override { return QStringLiteral("A"); }
    QString ObterSerie() override { return QStringLiteral("1"); }
    QVariant ObterAmbiente() override { return 2; }
    QString ObterNumeroDocumento() override { return QStringLiteral("000000123"); }
};

class TEmissaoSaiTeste : public TEmissaoFormTeste {
protected:
    TEmissaoSaiTeste() {
        Executar(QStringLiteral("update regioes set nicmsvenda = 18, destacaimpostoprafora = 'F' where auf = 'SP'"));
        Executar(QStringLiteral("update or insert into regioes (auf, anomeuf, acoduf, nicmsvenda, "
                                "destacaimpostoprafora) values ('RJ', 'RIO DE JANEIRO', '33', 20, 'T') matching (auf)"));
        Executar(QStringLiteral("update or insert into regioes (auf, anomeuf, acoduf, nicmsvenda, "
                                "destacaimpostoprafora) values ('AM', 'AMAZONAS', '13', 17, 'F') matching (auf)"));
    }
    ~TEmissaoSaiTeste() override {
        delete FSai;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmTesteEmiNotaSai& Sai() {
        if (!FSai) {
            FSai = TForm::Create<TfrmTesteEmiNotaSai>();
            FSai->Show();
        }
        return *FSai;
    }
    TField& Campo(const char* Nome) { return Sai().Dados().FieldByName(QLatin1String(Nome)); }

    QPointer<TfrmTesteEmiNotaSai> FSai;
};
