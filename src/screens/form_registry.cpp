/*
 * Defines the shared screen pointers, null until set, and the function that nulls them again;
 * clearing them destroys no form.
 */
#include "screens/form_registry.h"

#include <initializer_list>

namespace screens {

platform::Form* F2_MENI = nullptr;
platform::Form* F0_KARA = nullptr;
platform::Form* F6_KUPI = nullptr;
platform::Form* Form1 = nullptr;
platform::Form* Fservis = nullptr;
platform::Form* F04_SIDE = nullptr;
platform::Form* F08_UVOD = nullptr;
platform::Form* F85_KRAJ = nullptr;
platform::Form* F90_FLOTA = nullptr;
platform::Form* F70_PORUKA = nullptr;
platform::Form* F95_HQ = nullptr;
platform::Form* F88_SKOR = nullptr;
platform::Form* F130_TEKST = nullptr;
platform::Form* FTUTOR = nullptr;
platform::Form* FSUBMIT = nullptr;
platform::Form* F_JPG = nullptr;
platform::Form* F_TECH = nullptr;
platform::Form* f_zavesa = nullptr;

void ClearFormRegistry() {
    // The list holds the variables' addresses, so the loop changes the variables themselves. A new
    // pointer must be added here too, or it keeps its old form after a reset.
    for (platform::Form** f :
         {&F2_MENI, &F0_KARA, &F6_KUPI, &Form1, &Fservis, &F04_SIDE, &F08_UVOD, &F85_KRAJ, &F90_FLOTA,
          &F70_PORUKA, &F95_HQ, &F88_SKOR, &F130_TEKST, &FTUTOR, &FSUBMIT, &F_JPG, &F_TECH, &f_zavesa})
        *f = nullptr;
}

}  // namespace screens
