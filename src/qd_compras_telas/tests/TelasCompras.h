// The fixture of the purchasing screens: the purchasing database with the
// current folder in a temporary one (grid layouts are written there),
// scripted message boxes and modal forms, and a second supplier whose name
// begins with "MAR".
#pragma once

#include "../../qd_compras/tests/BancoCompras.h"

#include <QdTelas.h>

#include <QDir>

class TTelasCompras : public TBancoCompras {
protected:
    TTelasCompras() : FPastaAnterior(QDir::currentPath()) {
        QDir::setCurrent(FPastaCorrente.Caminho());
        NovoFornecedor(8, QStringLiteral("MARTINS & CIA"));
        NovoFornecedor(9, QStringLiteral("MARCENARIA ALFA"));
    }
    ~TTelasCompras() override { QDir::setCurrent(FPastaAnterior); }

    // An order of Fornecedor written directly: number = id, issued on Emissao.
    void NovoPedido(int Id, const char* Tipo, const char* Status, const char* Atend, int Fornecedor,
                    const char* Emissao) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, "
                                "acodempresa, formapgto, tipo_frete, dataemissao, valorpedido) values (:id, :id, :t, "
                                ":s, :a, :f, '1', '01', '1', :d, 1234.5)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("a"), QString::fromLatin1(Atend)},
                  {QStringLiteral("f"), Fornecedor},
                  {QStringLiteral("d"), QString::fromLatin1(Emissao)}});
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;

private:
    QdTeste::TPastaTemporaria FPastaCorrente;
    QString FPastaAnterior;
};
