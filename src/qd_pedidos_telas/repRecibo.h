// Unit repRecibo: the graphic payment receipt: two identical halves (the
// receipt and its copy) on one A4 page, each with the company letterhead.
#pragma once

#include <repGenHeader.h>

#include <QString>

#include <vector>

// What the receipt dialog puts in both halves.
struct TDadosRecibo {
    QString Valor, Pagador1, Pagador2, Observacao, Extenso1, Extenso2, Dia, Mes, Ano, Referente, CpfCnpj;
};

class TqrRecibo : public TqrGenHeader {
public:
    TqrRecibo();

    // Timbrado: the letterhead prints; Copia: the second half prints.
    void Preencher(const TDadosRecibo& Dados, bool Timbrado, bool Copia);
    // Every control of the second half follows Copia; without it the fixed
    // captions are blanked too.
    void ConfigurarSegundaVia(bool Copia);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    // One receipt half: its letterhead, fixed captions and filled-in texts.
    struct TMetade {
        TQRImage* Logo{};
        TQRLabel *Fantasia{}, *Cnpj{}, *Endereco{}, *Fone{}, *Fax{}, *Email{};
        TQRLabel *Titulo{}, *Cifrao{}, *RecebiDe{}, *Quantia{}, *ReferenteA{}, *Assinatura{}, *Cidade{}, *De1{}, *De2{};
        TQRLabel *Valor{}, *Pagador1{}, *Pagador2{}, *Extenso1{}, *Extenso2{}, *Observacao{}, *Dia{}, *Mes{}, *Ano{},
            *CpfCnpj{};
        TQRMemo* Referente{};
        std::vector<TQRPrintable*> Todos;
        std::vector<TQRPrintable*> Timbre() const { return {Logo, Fantasia, Cnpj, Endereco, Fone, Fax, Email}; }
    };
    void CriarMetade(TMetade& M, qreal Topo);
    void PreencherTimbre(TMetade& M);

    TMetade FPrimeira;
    TMetade FSegunda;
    bool FTimbrado = true;
    bool FCopia = true;
};
