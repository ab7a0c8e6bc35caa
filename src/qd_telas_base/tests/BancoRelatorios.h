// The reports' tests on the screens' fixture database: one company (with a
// small logo) as the process-wide EmpresaAtual, the company's report
// settings, and the program version pinned so dumps do not change with it.
#pragma once

#include "BancoTelas.h"

#include <QuickRpt.h>
#include <dmEmpresas.h>

#include <QBuffer>
#include <QImage>

#include <memory>

// The version the reports print in the tests.
inline constexpr const char* VersaoRelatorios = "4.3.2.1";

class TBancoRelatorios : public TBancoTelas {
protected:
    TBancoRelatorios() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, aendereco, nnumero, "
                                "abairro, acidade, auf, afone, aemail, glogotipo) values ('1', 'LOJA EXEMPLO "
                                "COMERCIO LTDA', 'LOJA EXEMPLO', '11222333000181', 'RUA DAS FLORES', 100, 'CENTRO', "
                                "'FORTALEZA', 'CE', '(85) 3333-4444', 'contato@lojaexemplo.com.br', :l)"),
                 {{QStringLiteral("l"), Logo()}});
        AjustesRelatorio(false, false, false);
        AbrirEmpresa();
    }
    ~TBancoRelatorios() override {
        EmpresaAtual = nullptr;
        FEmpresas.reset();
    }
    // The company settings read by the header: e-mail, CNPJ, corporate name.
    void AjustesRelatorio(bool Email, bool CNPJ, bool RazaoSocial) {
        auto tf = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
        Executar(QStringLiteral("update tabparam set imprimir_email_nos_relatorios = :e, "
                                "imprimir_cnpj_nos_relatorios = :c, imprimir_raz_scl_nos_relatorios = :r "
                                "where acodempresa = '1'"),
                 {{QStringLiteral("e"), tf(Email)},
                  {QStringLiteral("c"), tf(CNPJ)},
                  {QStringLiteral("r"), tf(RazaoSocial)}});
        Config = nullptr;
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    void AbrirEmpresa() {
        EmpresaAtual = nullptr;
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
    }
    // A 6 × 4 picture: blue with a white stripe.
    static QByteArray Logo() {
        QImage imagem(6, 4, QImage::Format_RGB32);
        imagem.fill(QColor(0, 0, 160));
        for (int x = 0; x < 6; ++x) imagem.setPixel(x, 1, qRgb(255, 255, 255));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "PNG");
        return png;
    }
    std::unique_ptr<TEmpresas> FEmpresas;
};

// The texts printed by the band instances named Banda on every page, in order.
inline QStringList TextosDaBanda(const TQRPreparedReport& Relatorio, const QString& Banda) {
    QStringList textos;
    for (const TQRPreparedPage& p : Relatorio.Pages)
        for (const TQRBandInstance& b : p.Bands)
            if (b.Name == Banda)
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) textos << i.Text;
    return textos;
}
